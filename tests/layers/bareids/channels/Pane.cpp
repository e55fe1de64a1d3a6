constexpr UINT kUpload = 32855u;
constexpr UINT kFirst = 32900; constexpr UINT kSecond = 32901;
// Not ids: 0x8000, 3.2768, 132768, ID_32855X.
constexpr UINT kNamed = ID_RADIO_UPLOAD;
