// The list of demonstrations that --dot keeps beside the pictures, so that a
// reader (the web page, a teacher's script) knows which files belong to the
// newest demonstration without guessing from names or times. The file,
// DIR/pictures.jsonl, holds one JSON object per line, one line per
// demonstration, appended when its pictures are all written:
//   {"demonstration":4,"files":["04-traversal-dfs.dot","04-traversal-bfs.dot"]}
// with the files in the order written. Lines are only ever appended, each
// with one write: what the file held before stays as it was, so its last line
// is always the newest demonstration, whichever session wrote it.
#ifndef QUORIN_APP_PICTURE_MANIFEST_H
#define QUORIN_APP_PICTURE_MANIFEST_H

#include <string>
#include <vector>

/// The manifest's name in the picture folder.
inline constexpr char kPictureManifestName[] = "pictures.jsonl";

/// The manifest's line for demonstration `number` and its `files` (names in
/// the folder, in the order written), ending in '\n'. Linear in its length.
std::string PictureManifestLine(int number, const std::vector<std::string>& files);

/// Appends `line` to the manifest in `folder` with one write, making the file
/// where it is missing; a newline goes first when the file does not end in
/// one (a line cut short by a failed write). Never truncates the file, and
/// refuses to write where the name is a symbolic link, anything but a regular
/// file, or a file with a second name (a hard link): then nothing is written
/// anywhere. Answers why it failed (the system's reason, or what was
/// refused), or an empty text. One open, one read of a byte, one write.
std::string AppendToPictureManifest(const std::string& folder, const std::string& line);

#endif
