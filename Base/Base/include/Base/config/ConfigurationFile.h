// The configuration file as a whole (SYSCONF.TXT on the application disk):
// its seal and its rewrite after the configurations were loaded.
//
// A sealed file carries the line "CHECKSUM                 %lX": the
// complement of a CRC-32 over every line before it, fed with CR LF line
// ends (Hw/ChecksumLine.h, form B; ";CHECKSUM      =     %lX" is read the
// same way). Lines after the checksum line are not covered, yet they would
// be used: a file with such lines counts as not sealed.
#ifndef BASE_CONFIG_CONFIGURATIONFILE_H
#define BASE_CONFIG_CONFIGURATIONFILE_H

namespace configfile {

// The file carries a valid checksum line and nothing after it.
bool isConfigurationFileSealed();
// Appends a fresh checksum line.
bool sealConfigurationFile();

// The step after Configuration::loadConfigurations on the node that owns
// the file. Nothing is rewritten when the defaults were used (answers
// false). When a one-value line was seen, the file is copied to the same
// name with the extension "BAK" ("Configuration error: Backup failed" when
// that fails, and nothing is rewritten), written anew in the two-value form
// (Configuration::writeActualModuleConfiguration) and sealed again when it
// was sealed. A rewrite that the disk does not take whole is undone from
// the backup ("Configuration error: Rewrite of SYSCONF.TXT failed, restored
// from SYSCONF.BAK", or "..., kept in SYSCONF.BAK" when that fails too). A
// file that was not sealed is announced to every configuration
// (Configuration::notifyFileUnverified). Answers whether the file was
// rewritten.
bool settleConfigurationFile(bool wasSealed);

} // namespace configfile

#endif
