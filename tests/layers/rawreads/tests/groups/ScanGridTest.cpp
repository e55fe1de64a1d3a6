// Not read: tests stand beside the layers.
EXPECT_EQ(image->bytes[124864], 0xFF);
