# The allow-list of the raw-read check's run on the tree of rawreads/: two
# uses it lets through, and one that names no use there.
set(HS_RAW_READ_ALLOWED
  "channels/info/Record.cpp `const std::uint32_t low = record->bytes[8]` a record got through the accessor"
  "alignment/points/Legacy.cpp `return legacy->bytes + 1024 + 64 * n` the legacy image"
  "alignment/points/Legacy.cpp `return legacy->bytes + 1024 + 64 * m` a use that is not there")
