#include "screens/view/goodbye_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>
#include <vector>

#include "art/view/scaled_stage.h"
#include "cards/view/art_library.h"
#include "cards/view/picture_view.h"
#include "screens/farewell_text.h"
#include "screens/screens_layout.h"
#include "table/view/window_placement.h"
#include "table/view/qt_text.h"
#include "table/view/table_window.h"
#include "art/view/twips_qt.h"

namespace tanvorel {

namespace {

// The boxed game's photograph stands on a white backdrop, and the batter's
// picture reaches under its left edge: drawn as it is, the backdrop would cut
// a white notch into the batter. This shows the photograph cut out instead:
// the white that reaches its border is made transparent, the rest kept.
class CutOutPicture : public QWidget {
 public:
  CutOutPicture(PicturePtr picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const double dpr = devicePixelRatioF();
    const QSize pixels = size() * dpr;
    if (image_.isNull() || image_.devicePixelRatio() != dpr || image_.size() != pixels)
      image_ = CutOut(picture_->Render(pixels, dpr));
    QPainter p(this);
    p.drawImage(QPointF(0, 0), image_);
  }

 private:
  static QImage CutOut(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    std::vector<QPoint> todo;
    auto visit = [&](int x, int y) {
      QRgb* px = reinterpret_cast<QRgb*>(image.scanLine(y)) + x;
      if (qAlpha(*px) == 0 || qRed(*px) < 250 || qGreen(*px) < 250 || qBlue(*px) < 250) return;
      *px = qRgba(0, 0, 0, 0);
      todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
      const QPoint at = todo.back();
      todo.pop_back();
      if (at.x() > 0) visit(at.x() - 1, at.y());
      if (at.x() + 1 < w) visit(at.x() + 1, at.y());
      if (at.y() > 0) visit(at.x(), at.y() - 1);
      if (at.y() + 1 < h) visit(at.x(), at.y() + 1);
    }
    return image;
  }

  PicturePtr picture_;
  QImage image_;
};

}  // namespace

Goodbye::Goodbye(std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)) {
  setWindowTitle("Tanvorel Card Cricket");
  setWindowIcon(ProgramIcon());
  resize(TwipsToPixelsRounded(kFarewellWidthTwips), TwipsToPixelsRounded(kFarewellHeightTwips));
  setMinimumSize(TwipsToPixelsRounded(kFarewellWidthTwips, 0.5), TwipsToPixelsRounded(kFarewellHeightTwips, 0.5));
  PaintWhite(this);
  // Everything stands on one stage that scales with the window.
  stage_ = new ScaledStage(this, kFarewellWidthTwips, kFarewellHeightTwips);

  // Back to front: the batter (its left part beyond the window's edge), the
  // boxed game at its own size, the message over them, the button.
  batter_ = new PictureView(FarewellBatterPicture(), this);
  stage_->Place(batter_, kFarewellBatterRect);
  batter_->setAccessibleName("A batter at the crease");

  box_ = new CutOutPicture(FarewellBoxPicture(), this);
  // At the picture's own size, from the top-left corner of its place.
  const QSize boxPixels = FarewellBoxPicture()->Size();
  stage_->Place(box_, TwipRect{kFarewellBoxRect.left, kFarewellBoxRect.top,
                               static_cast<int>(PixelsToTwips(boxPixels.width())),
                               static_cast<int>(PixelsToTwips(boxPixels.height()))});
  box_->setAccessibleName("The boxed game with its cards and rules");

  message_ = new QLabel(this);
  stage_->Place(message_, kFarewellMessageRect);
  message_->setTextFormat(Qt::PlainText);  // the file's text is shown as written, never as markup
  message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  message_->setWordWrap(true);
  message_->setAutoFillBackground(false);  // transparent over the pictures
  QFont arial("Arial");
  arial.setPointSizeF(kFarewellMessagePoints);
  stage_->SetDesignFont(message_, arial);
  message_->setText(WithLineBreaks(kDefaultFarewell));

  end_ = new QPushButton("End", this);
  stage_->Place(end_, kFarewellEndRect);
  connect(end_, &QPushButton::clicked, this, &QWidget::close);
  // Enter and Escape press End, wherever the keyboard is.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, end_, &QPushButton::click);
  }

  setTabOrder(message_, end_);
  end_->setFocus();
}

// This window owns the table it opened: it deletes it once the table has
// finished (OnTableFinished), or else with itself.
Goodbye::~Goodbye() { delete table_.data(); }

bool Goodbye::TableOpen() const { return table_ && !table_->IsClosed(); }

void Goodbye::LoadHidden() {
  if (load_ != Load::NotLoaded) return;
  load_ = Load::Loading;

  const FarewellText text = ReadFarewellFile(SideFile(programFolder_, "farewellmessage.ini"));
  message_->setText(WithLineBreaks(text.message));
  hide();

  auto* table = new TableWindow;
  table_ = table;
  connect(table, &TableWindow::TableClosed, this, &Goodbye::OnTableClosed);
  connect(table, &TableWindow::Finished, this, &Goodbye::OnTableFinished);
  SetUpOptions options;
  options.cataloguePath = SideFile(programFolder_, "CardDetails.ini").string();
  const auto error = table->OpenAndSetUp(options);

  load_ = Load::Loaded;
  if (error) {
    emit SetUpFailed(ToQt(error->Report()));
    return;
  }
  if (showWhenLoaded_) ShowFarewell();
}

void Goodbye::ShowFarewell() {
  showWhenLoaded_ = true;
  if (load_ == Load::NotLoaded) {
    LoadHidden();  // shows the window at its end
    return;
  }
  if (load_ == Load::Loading) return;  // shown once the loading is done
  show();
  raise();
  activateWindow();
}

void Goodbye::OnTableClosed() {
  // The table has gone, by message 11.9 or by its window being closed: the
  // farewell is what remains.
  ShowFarewell();
}

void Goodbye::OnTableFinished() {
  // The table may still be on its way out of the call that finished it.
  if (table_) table_->deleteLater();
}

void Goodbye::closeEvent(QCloseEvent* event) {
  event->accept();
  showWhenLoaded_ = false;
  // Closed beside a table still in play (the splash was closed without
  // handing over): the table shows this window again when it closes.
  if (TableOpen() || load_ == Load::Loading) return;
  emit ProgramEnds();
}

void Goodbye::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_) return;
  centred_ = true;
  stage_->OpenAtFirstSize();
}

}  // namespace tanvorel
