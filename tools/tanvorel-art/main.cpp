// tanvorel-art --export DIR [--dpr N]
// tanvorel-art --screenshot FILE [--catalogue FILE]
//
// --export writes every picture of the program as PNG, so the art can be
// reviewed without playing: the 160 faces, the six backs, the other
// pictures, the icon at each of its sizes, and a contact sheet of all faces
// at the table's size. --screenshot saves the table a few overs into a demo
// match (the desktop metadata's screenshot); the catalogue is the one beside
// the program unless named.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "art/view/fonts.h"
#include "cards/view/art_library.h"
#include "table/side_files.h"
#include "tools/tanvorel-art/screenshot.h"

namespace {

using namespace tanvorel;

// Used only as the face height on the contact sheet, so the faces there come out at the size the
// table draws them.
constexpr int kTableFaceHeight = 136;  // 2040 twips at 15 twips a pixel

// Returns false after reporting on stderr rather than stopping, so callers can fold the results
// with &= and still write every other picture; `written` counts only the files actually saved.
bool Save(const QImage& image, const QDir& dir, const QString& name, int& written) {
  const QString path = dir.filePath(name + ".png");
  if (!image.save(path)) {
    std::fprintf(stderr, "tanvorel-art: cannot write %s\n", qPrintable(path));
    return false;
  }
  ++written;
  return true;
}

// Renders at the picture's logical size times `dpr` in pixels and passes `dpr` on, so a picture of
// 100×140 at dpr 2 comes out as 200×280 pixels.
QImage Render(const PicturePtr& picture, double dpr) {
  return picture->Render(picture->Size() * dpr, dpr);
}

// All faces of one holder in rows of ten at the table's height, over the
// table's white.
QImage ContactSheet(double dpr) {
  struct Row { const char* title; const FaceHolder* holder; };
  ArtLibrary& art = ArtLibrary::Instance();
  const Row rows[] = {{"Bowling", &art.Bowling()}, {"Batting", &art.Batting()}, {"Fielding", &art.Fielding()}};
  // Each sheet line holds 20 faces 88 wide at the table height, with 6 pixels between them and a
  // 14-pixel band below each for its number; each holder's title band is 22 high.
  const int faceH = kTableFaceHeight, faceW = 88, gap = 6, perRow = 20, label = 22;
  int lines = 0;
  // Rounds up per holder, so a holder of 45 faces takes (45 + 19) / 20 = 3 lines.
  for (const Row& r : rows) lines += (r.holder->Count() + perRow - 1) / perRow;
  // Width is 6 + 20 × 94 = 1886; height is lines × 156 plus the three 22-pixel title bands and a
  // closing gap, so 8 lines give 8 × 156 + 72 = 1320.
  const QSize logical(gap + perRow * (faceW + gap), lines * (faceH + gap + 14) + 3 * label + gap);
  // Allocated in device pixels, while the device pixel ratio lets the painter below keep working
  // in logical units.
  QImage sheet(logical * dpr, QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(dpr);
  // A freshly made QImage holds undefined pixels, so the sheet is filled before anything is drawn.
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = PictureFont("Arial", 14);
  QFont small = PictureFont("Arial", 10, QFont::Normal);
  int y = gap;
  for (const Row& r : rows) {
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(gap, y + 16), r.title);
    y += label;
    for (int n = 1; n <= r.holder->Count(); ++n) {
      const int col = (n - 1) % perRow;
      // Moves down one face line at faces 21, 41 and so on; the first face of a holder stays on
      // the line just below its title.
      if (n > 1 && col == 0) y += faceH + gap + 14;
      const QRectF target(gap + col * (faceW + gap), y, faceW, faceH);
      r.holder->Card(n)->Draw(p, target);
      p.setFont(small);
      p.drawText(QRectF(target.left(), target.bottom() + 1, faceW, 12), Qt::AlignCenter, QString::number(n));
    }
    // Moves past the holder's last line, so the next title starts below it.
    y += faceH + gap + 14;
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // Only sets the platform when none is given, so a display can still be chosen; it must happen
  // before QApplication is built, because the platform is picked then.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  const QStringList args = app.arguments();
  // --screenshot is checked first and wins over --export; indexOf gives -1 when the option is
  // absent, and a --screenshot with nothing after it falls through to the export path.
  const int shotAt = static_cast<int>(args.indexOf("--screenshot"));
  if (shotAt >= 0 && shotAt + 1 < args.size()) {
    const int catalogueAt = static_cast<int>(args.indexOf("--catalogue"));
    const QString catalogue = catalogueAt >= 0 && catalogueAt + 1 < args.size()
                                  ? args[catalogueAt + 1]
                                  : QString::fromStdString(SideFile(ProgramFolder(), "CardDetails.ini").string());
    return SaveTableScreenshot(args[shotAt + 1], catalogue);
  }
  const int at = static_cast<int>(args.indexOf("--export"));
  if (at < 0 || at + 1 >= args.size()) {
    std::fprintf(stderr, "usage: tanvorel-art --export DIR [--dpr N]\n"
                         "       tanvorel-art --screenshot FILE [--catalogue FILE]\n");
    return 2;
  }
  double dpr = 1.0;
  const int dprAt = static_cast<int>(args.indexOf("--dpr"));
  if (dprAt >= 0 && dprAt + 1 < args.size()) dpr = args[dprAt + 1].toDouble();
  if (dpr <= 0) dpr = 1.0;

  QDir dir(args[at + 1]);
  // mkpath creates any missing parents and also succeeds when the folder already exists.
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "tanvorel-art: cannot create %s\n", qPrintable(dir.path()));
    return 1;
  }
  ArtLibrary& art = ArtLibrary::Instance();
  int written = 0;
  bool ok = true;
  struct Faces { const char* prefix; const FaceHolder& holder; };
  // Faces are named with the number padded to two digits, e.g. bowling-07; a number of 100 or more
  // prints in full.
  for (const Faces& f : {Faces{"bowling", art.Bowling()}, Faces{"batting", art.Batting()}, Faces{"fielding", art.Fielding()}})
    for (int n = 1; n <= f.holder.Count(); ++n)
      ok &= Save(Render(f.holder.Card(n), dpr), dir, QString("%1-%2").arg(f.prefix).arg(n, 2, 10, QChar('0')), written);

  const std::pair<BackName, const char*> backs[] = {
      {BackName::BowlingCardBackVert, "BowlingCardBackVert"}, {BackName::BattingCardBackVert, "BattingCardBackVert"},
      {BackName::FieldingCardBackVert, "FieldingCardBackVert"}, {BackName::BowlingCardBackHorz, "BowlingCardBackHorz"},
      {BackName::BattingCardBackHorz, "BattingCardBackHorz"}, {BackName::FieldingCardBackHorz, "FieldingCardBackHorz"}};
  for (const auto& [name, file] : backs) ok &= Save(Render(art.ImageForm().Back(name), dpr), dir, file, written);

  const std::pair<PicturePtr, const char*> others[] = {
      {TitlePicture(), "title"}, {ScoreBookPicture(), "score-book"}, {NotepadPagePicture(), "notepad-page"},
      {FarewellBoxPicture(), "farewell-box"}, {FarewellBatterPicture(), "farewell-batter"},
      {DefaultFacePicture(), "default-face"}, {DefaultBackPicture(), "default-back"}};
  for (const auto& [picture, file] : others) ok &= Save(Render(picture, dpr), dir, file, written);

  // The file name keeps the logical side while the pixels scale, so a side of 48 at dpr 2 writes
  // icon-48.png at 96×96.
  for (int side : kIconSizes)
    ok &= Save(IconPicture()->Render(QSize(side, side) * dpr, dpr), dir, QString("icon-%1").arg(side), written);

  ok &= Save(ContactSheet(dpr), dir, "contact-sheet", written);
  std::printf("tanvorel-art: wrote %d pictures to %s\n", written, qPrintable(dir.absolutePath()));
  // Any failed save makes the exit status 1, even though every other picture was still written.
  return ok ? 0 : 1;
}
