constexpr UINT kUpload = 32855u;
constexpr UINT kFirst = 32900; constexpr UINT kSecond = 32901;
// Not ids: 0x8000, 3.2768, 132768, ID_32855X.
constexpr UINT kNamed = ID_RADIO_UPLOAD;
// A string id the header names outside the range is an id too; a three-digit
// one and a five-digit number the header does not name are not looked for.
constexpr UINT kTitle = 57344; constexpr int kError = 194; constexpr int kRate = 40000;
