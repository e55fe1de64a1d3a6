// Expects kUpload to equal 32855, compared as unsigned numbers.
EXPECT_EQ(kUpload, 32855u);
