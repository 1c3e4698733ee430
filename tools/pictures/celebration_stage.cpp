// The stage of the celebrations: its pelmet and curtains, the kick line on its apron, the
// acrobat, and the awards with the presenter, the lectern, the winner and the presenter's hand.

#include <algorithm>
#include <cmath>

#include "tools/pictures/celebration_art.h"

namespace celebration {

namespace {

// The figures on the stage stand with their feet at y 530 of the screen, at this scale.
constexpr double kStageScale = 1.2;
constexpr double kHipsY = 455;
// Every stage actor but the kick line sits at y 60: its cels are drawn that much higher.
constexpr double kActorY = 60;

Palette StagePalette() {
  Palette palette = BasePalette();
  for (style::Rgb c : {kVelvet, kVelvetDark, kGold, kGoldDark, kGoldLight, kCream, kLemon})
    palette.AddShades(c);
  for (const style::Rgb& c : kFestive) palette.AddShades(c);
  for (style::Rgb c : kSkins) palette.AddShades(c);
  for (style::Rgb c : {style::kWoodLight, style::kWoodDark, kWoodMid}) palette.AddShades(c);
  return palette;
}

// Velvet with vertical folds in flat bands, over the rect.
void VelvetFolds(cairo_t* cr, double left, double top, double width, double height, double fold) {
  const style::Rgb bands[4] = {kVelvetDark, kVelvet, Mix(kVelvet, style::kWhite, 0.18), kVelvet};
  for (double x = left; x < left + width; x += fold) {
    for (int b = 0; b < 4; ++b) {
      cairo_rectangle(cr, x + b * fold / 4, top, fold / 4 + 0.5, height);
      canvas::SetColor(cr, bands[b]);
      cairo_fill(cr);
    }
  }
}

void GoldFringe(cairo_t* cr, double x0, double x1, std::function<double(double)> edge) {
  for (double x = x0; x <= x1; x += 5) {
    const double y = edge(x);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 10);
  }
  canvas::SetColor(cr, kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, x0, edge(x0));
  for (double x = x0; x <= x1; x += 4) cairo_line_to(cr, x, edge(x));
  canvas::SetColor(cr, kGoldDark);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The walk: legs and arms swinging by the phase (0-1 a stride).
Figure Walking(Figure f, double phase) {
  const double swing = std::sin(phase * 2 * M_PI);
  // The leg behind bends at the knee as it swings through.
  f.thigh[0] = 20 * swing * f.facing;
  f.thigh[1] = -20 * swing * f.facing;
  f.shin[0] = swing < 0 ? 25 * swing * f.facing : 0;
  f.shin[1] = swing > 0 ? -25 * swing * f.facing : 0;
  f.upperArm[0] = -18 * swing * f.facing;
  f.upperArm[1] = 18 * swing * f.facing;
  f.foreArm[0] = f.foreArm[1] = 25 * f.facing;
  f.lean = 4 * f.facing;
  f.y = kHipsY - kActorY - 3 * std::fabs(std::cos(phase * 2 * M_PI));
  return f;
}

Figure ArmsUp(Figure f) {
  f.upperArm[0] = 155;
  f.upperArm[1] = -155;
  f.foreArm[0] = 15;
  f.foreArm[1] = -15;
  f.mouth = 1;
  return f;
}

}  // namespace

// 2400095: the stage's pelmet: velvet swags with a gold fringe across the top. 800 x 103.
void MakeStagePelmet(PictureMaker& maker) {
  maker.AddCel(
      kScreenWidth, 103,
      [](cairo_t* cr) {
        // Three swags: the lower edge scallops between the gold rods' ends.
        auto edge = [](double x) {
          const double u = std::fmod(x, 800.0 / 3) / (800.0 / 3);
          return 62 + 26 * std::sin(u * M_PI);
        };
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 800, 0);
        for (double x = 800; x >= 0; x -= 4) cairo_line_to(cr, x, edge(x));
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        VelvetFolds(cr, 0, 0, 800, 103, 44);
        // The swags' draping: darker curves following the scallops.
        for (int k = 1; k <= 3; ++k) {
          for (double x = 0; x <= 800; x += 4) {
            const double u = std::fmod(x, 800.0 / 3) / (800.0 / 3);
            const double y = 62 + 26 * std::sin(u * M_PI) - 16 * k;
            if (x == 0) {
              cairo_move_to(cr, x, y);
            } else {
              cairo_line_to(cr, x, y);
            }
          }
          canvas::SetColor(cr, kVelvetDark, 0.7);
          cairo_set_line_width(cr, 3);
          cairo_stroke(cr);
        }
        cairo_restore(cr);
        cairo_rectangle(cr, 0, 0, 800, 9);
        canvas::SetColor(cr, kGoldDark);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 2, 800, 4);
        canvas::SetColor(cr, kGold);
        cairo_fill(cr);
        GoldFringe(cr, 0, 800, edge);
        // Tassels where the swags meet.
        for (double x : {0.0, 800.0 / 3, 1600.0 / 3, 800.0}) {
          cairo_move_to(cr, x - 7, 60);
          cairo_line_to(cr, x + 7, 60);
          cairo_line_to(cr, x + 10, 96);
          cairo_line_to(cr, x - 10, 96);
          cairo_close_path(cr);
          canvas::SetColor(cr, kGold);
          cairo_fill_preserve(cr);
          canvas::SetColor(cr, kGoldDark);
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
          cairo_arc(cr, x, 57, 7, 0, 2 * M_PI);
          canvas::SetColor(cr, kGoldLight);
          cairo_fill(cr);
        }
      },
      kTrimmed);
  maker.SnapColours(StagePalette().Colours());
}

// 2400096 and 2400097: a side curtain, gathered by a gold rope; 103 pixels wide, full height, at
// the left or right edge of the screen.
void MakeStageCurtain(PictureMaker& maker, bool left) {
  maker.AddCel(
      kScreenWidth, kScreenHeight,
      [left](cairo_t* cr) {
        if (!left) {
          cairo_translate(cr, kScreenWidth, 0);
          cairo_scale(cr, -1, 1);
        }
        // The inner edge: straight from the top, drawn in to the tie-back at y 340, out again.
        auto inner = [](double y) {
          const double tie = 340;
          const double d = std::fabs(y - tie);
          return y < tie ? 100 - 52 * std::pow(1 - d / tie, 2)
                         : 100 - 52 * std::pow(1 - d / 260, 2);
        };
        cairo_move_to(cr, 0, 0);
        for (double y = 0; y <= 600; y += 6) cairo_line_to(cr, inner(y), y);
        cairo_line_to(cr, 0, 600);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        VelvetFolds(cr, 0, 0, 104, 600, 26);
        cairo_restore(cr);
        cairo_move_to(cr, inner(0), 0);
        for (double y = 0; y <= 600; y += 6) cairo_line_to(cr, inner(y), y);
        canvas::SetColor(cr, kVelvetDark);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The tie-back: a gold rope and its tassel.
        cairo_move_to(cr, 0, 330);
        cairo_curve_to(cr, 20, 350, 40, 352, inner(340) + 4, 336);
        canvas::SetColor(cr, kGoldDark);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, 330);
        cairo_curve_to(cr, 20, 350, 40, 352, inner(340) + 4, 336);
        canvas::SetColor(cr, kGold);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, inner(340) - 2, 340);
        cairo_line_to(cr, inner(340) + 10, 340);
        cairo_line_to(cr, inner(340) + 14, 390);
        cairo_line_to(cr, inner(340) - 6, 390);
        cairo_close_path(cr);
        canvas::SetColor(cr, kGold);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, kGoldDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      },
      kTrimmed);
  maker.SnapColours(StagePalette().Colours());
}

namespace {

// The five dancers of the kick line, from left to right.
Figure Dancer(int i) {
  Figure f;
  f.scale = kStageScale;
  f.x = 220 + 90 * i;
  f.skin = kSkins[(i * 3 + 1) % 4];
  const style::Rgb outfits[5] = {style::kCoral, style::kTeal, kPurple, kPink, kBlue};
  f.shirt = outfits[i];
  f.trousers = i % 2 == 0 ? f.skin : style::kInk;
  f.skirt = i % 2 == 0;
  f.bowTie = i % 2 == 1;
  f.hair = i % 2 == 0 ? style::kSaffron : kWoodMid;
  f.hairStyle = i % 2 == 0 ? 2 : (i == 3 ? 3 : 0);
  return f;
}

// A dancer's pose by the kick line's cel: 0 hidden below the apron, 1 to 3 rising, 4 and 5 the
// kicks, 6 the arms up, 7 and 8 the high kicks.
Figure DancerPose(int i, int cel) {
  Figure f = Dancer(i);
  const double rise[4] = {200, 120, 45, 0};
  f.y = 430 + (cel < 4 ? rise[cel] : 0);
  const int side = (i + cel) % 2;
  switch (cel) {
    case 1:
    case 2:
    case 3:
      f = ArmsUp(f);
      f.y = 430 + rise[cel];
      f.thigh[0] = 10;
      f.thigh[1] = -10;
      break;
    case 4:
    case 5: {
      // Arms linked along the line, one leg kicked forward and up.
      f.upperArm[0] = 80;
      f.upperArm[1] = -80;
      f.foreArm[0] = 10;
      f.foreArm[1] = -10;
      const int kick = cel == 4 ? 1 : 0;
      f.thigh[kick] = kick == 1 ? -95 : 95;
      f.shin[kick] = kick == 1 ? 45 : -45;
      f.thigh[1 - kick] = 0;
      f.mouth = 0;
      break;
    }
    case 6:
      f = ArmsUp(f);
      f.thigh[0] = 14;
      f.thigh[1] = -14;
      f.blink = true;
      break;
    case 7:
    case 8: {
      f.upperArm[0] = 120;
      f.upperArm[1] = -120;
      const int kick = side;
      f.thigh[kick] = kick == 1 ? -150 : 150;
      f.shin[kick] = 0;
      f.thigh[1 - kick] = kick == 1 ? 6 : -6;
      f.lean = kick == 1 ? 8 : -8;
      f.mouth = 1;
      break;
    }
    default:
      break;
  }
  return f;
}

void Apron(cairo_t* cr, int cel) {
  // The stage's front edge, wood, with footlights glowing on it.
  cairo_rectangle(cr, 0, 486, 800, 114);
  cairo_pattern_t* wood = cairo_pattern_create_linear(0, 486, 0, 600);
  canvas::AddStop(wood, 0, style::kWoodLight);
  canvas::AddStop(wood, 0.25, kWoodMid);
  canvas::AddStop(wood, 1, style::kWoodDark);
  cairo_set_source(cr, wood);
  cairo_fill(cr);
  cairo_pattern_destroy(wood);
  cairo_rectangle(cr, 0, 484, 800, 5);
  canvas::SetColor(cr, kGold);
  cairo_fill(cr);
  for (int k = 0; k < 10; ++k) {
    const double x = 40 + k * 80;
    cairo_arc(cr, x, 500, 26, M_PI, 2 * M_PI);
    canvas::SetColor(cr, kLemon, 0.22 + 0.08 * ((k + cel) % 2));
    cairo_fill(cr);
    cairo_arc(cr, x, 500, 11, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    canvas::SetColor(cr, kGoldLight);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

}  // namespace

// 2400094: the kick line behind the apron: cel 0 the apron alone, then the dancers rise and kick.
// 800 x 600, 9 cels.
void MakeKickLine(PictureMaker& maker) {
  Palette palette = StagePalette();
  for (int i = 0; i < 5; ++i) AddFigureColours(palette, Dancer(i));
  for (int cel = 0; cel < 9; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight,
        [cel](cairo_t* cr) {
          if (cel > 0) {
            // The dancers stand behind the apron, so they are clipped at its edge.
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, 800, 488);
            cairo_clip(cr);
            for (int i = 0; i < 5; ++i) DrawFigure(cr, DancerPose(i, cel));
            cairo_restore(cr);
          }
          Apron(cr, cel);
        },
        kTrimmed);
  }
  maker.SnapColours(palette.Colours());
}

namespace {

// A figure standing on the stage floor, turned left: the acrobat and the award winner.
Figure StageWalker(style::Rgb shirt, style::Rgb trousers, style::Rgb skin, style::Rgb hair,
                   int hairStyle) {
  Figure f;
  f.scale = kStageScale;
  f.y = kHipsY - kActorY;
  f.shirt = shirt;
  f.trousers = trousers;
  f.skin = skin;
  f.hair = hair;
  f.hairStyle = hairStyle;
  f.facing = -1;
  return f;
}

Figure Acrobat() {
  return StageWalker(kLemon, style::kTeal, kSkins[2], style::kInk, 1);
}

// The acrobat's place across the cel (its centre), chosen so that its path on the screen runs on
// where the scene moves the actor: see the states of the acrobat's scene.
double AcrobatX(int cel) {
  if (cel <= 1) return 520;
  if (cel >= 22) return 465 - 137.0 * (cel - 22) / 6;
  if (cel == 20) return 495;
  if (cel == 21) return 478;
  return 512;
}

Figure AcrobatPose(int cel) {
  Figure f = Acrobat();
  f.x = AcrobatX(cel);
  switch (cel) {
    case 0:
      f.upperArm[1] = -150;
      f.foreArm[1] = -20;
      break;
    case 1:
      f = ArmsUp(f);
      f.facing = 0;
      break;
    case 2:
    case 3:
      f = Walking(f, cel == 2 ? 0.25 : 0.75);
      break;
    case 4:
      break;
    case 5:
      f.y += 14;
      f.thigh[0] = 40;
      f.shin[0] = -70;
      f.thigh[1] = -40;
      f.shin[1] = 70;
      f.upperArm[0] = 70;
      f.upperArm[1] = -70;
      break;
    case 6:
      f = ArmsUp(f);
      f.facing = 0;
      f.blink = true;
      break;
    case 7:
      f.facing = 0;
      f.lean = 0;
      f.headTilt = 20;
      f.upperArm[0] = 40;
      f.upperArm[1] = -100;
      f.foreArm[1] = -60;
      f.blink = true;
      break;
    default:
      if (cel <= 19) {
        // Juggling, facing the viewer: the hands toss in turn.
        f.facing = 0;
        const double beat = std::sin((cel - 8) * M_PI / 2);
        f.upperArm[0] = 30 + 10 * beat;
        f.upperArm[1] = -30 + 10 * beat;
        f.foreArm[0] = 80;
        f.foreArm[1] = -80;
        f.mouth = (cel / 2) % 2 == 0 ? 0 : 1;
      } else if (cel <= 21) {
        // Winding up for the cartwheel: leaning the way it will go.
        f.lean = cel == 20 ? -12 : -24;
        f.upperArm[0] = 150;
        f.upperArm[1] = -150;
      } else {
        // The cartwheel: a turn about the middle while travelling left, arms and legs spread.
        f.facing = 0;
        f.upperArm[0] = 150;
        f.upperArm[1] = -150;
        f.thigh[0] = 35;
        f.thigh[1] = -35;
        f.mouth = 1;
      }
      break;
  }
  return f;
}

void JugglingBalls(cairo_t* cr, int cel, double x, double y) {
  const style::Rgb colours[3] = {style::kCoral, kBlue, kGreen};
  for (int b = 0; b < 3; ++b) {
    // A cascade, the balls a third of the way apart: high from the right hand to the left, low
    // back again; the hands are at chest height.
    const double u = std::fmod((cel - 8) / 12.0 + b / 3.0, 1.0);
    const bool high = u < 0.5;
    const double v = high ? 2 * u : 2 * u - 1;
    const double bx = x + 45 * (high ? std::cos(v * M_PI) : -std::cos(v * M_PI));
    const double by = y - 45 - (high ? 120 : 45) * std::sin(v * M_PI);
    cairo_arc(cr, bx, by, 9, 0, 2 * M_PI);
    canvas::SetColor(cr, colours[b]);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, Mix(colours[b], style::kBlack, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, bx - 3, by - 3, 3, 0, 2 * M_PI);
    canvas::SetColor(cr, style::kWhite, 0.8);
    cairo_fill(cr);
  }
}

}  // namespace

// 2400048: the acrobat: 0 and 1 the greeting, 2 and 3 the walk, 4 standing, 5 landing, 6 and 7
// the bow, 8 to 19 juggling, 20 and 21 the wind-up and 22 to 28 a cartwheel to the left (137
// pixels). Drawn for an actor at y 60. 800 x 540, 29 cels.
void MakeAcrobat(PictureMaker& maker) {
  Palette palette = StagePalette();
  AddFigureColours(palette, Acrobat());
  for (int cel = 0; cel < 29; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight - int(kActorY),
        [cel](cairo_t* cr) {
          Figure f = AcrobatPose(cel);
          if (cel >= 22) {
            // Turning about the middle of the body.
            const double turn = -(cel - 22) * 60.0;
            const double midY = f.y - 40 * kStageScale;
            cairo_save(cr);
            cairo_translate(cr, f.x, midY);
            cairo_rotate(cr, turn * M_PI / 180);
            cairo_translate(cr, -f.x, -midY);
            DrawFigure(cr, f);
            cairo_restore(cr);
          } else {
            DrawFigure(cr, f);
          }
          if (cel >= 8 && cel <= 19) JugglingBalls(cr, cel, f.x, f.y);
          if (cel == 1 || cel == 6) {
            for (int k = 0; k < 4; ++k)
              Sparkle(cr, f.x + (k % 2 == 0 ? -70 : 70), f.y - 150 + k * 22, 9, kLemon);
          }
        },
        kTrimmed);
  }
  maker.SnapColours(palette.Colours());
}

namespace {

// The awards: the presenter stands behind the lectern at x 300 of the screen, the winner walks
// up to x 454.
constexpr double kPresenterX = 300;
constexpr double kPresenterActorX = 70, kLecternActorX = 50, kLecternActorY = 58;
constexpr double kHandActorX = 40;
constexpr double kLecternTop = 426;
constexpr double kWinnerActorX0 = 250;

Figure Presenter() {
  Figure f;
  f.scale = kStageScale;
  // On a step behind the lectern, a head above the winner.
  f.x = kPresenterX - kPresenterActorX;
  f.y = kHipsY - kActorY - 22;
  f.shirt = style::kInk;
  f.trousers = style::kInk;
  f.skin = kSkins[3];
  f.hair = Mix(style::kWhite, style::kInk, 0.35);
  f.bowTie = true;
  f.facing = 1;
  // The near arm is the hand's own picture; the far one rests on the lectern.
  f.upperArm[0] = 60;
  f.foreArm[0] = 50;
  f.nearArm = false;
  return f;
}

Figure Winner() {
  return StageWalker(style::kCoral, kBlue, kSkins[0], style::kSaffron, 3);
}

// The winner's centre across the cel: standing at 420 (454 on the screen at the end of the
// walk), each walking cel 7.2 pixels on, and the run off drawn further left each cel.
double WinnerX(int cel) {
  if (cel >= 1 && cel <= 5) return 420 - 7.2 * (cel - 1);
  if (cel >= 18) return 420 - 32.0 * (cel - 17);
  return 420;
}

Figure WinnerPose(int cel) {
  Figure f = Winner();
  f.x = WinnerX(cel);
  if (cel >= 1 && cel <= 5) return Walking(f, (cel - 1) / 4.0);
  switch (cel) {
    case 6:
      break;
    case 7:
      // The bow.
      f.lean = -20;
      f.headTilt = -15;
      f.upperArm[0] = f.upperArm[1] = 10;
      f.blink = true;
      break;
    case 8:
      f.facing = 0;
      f.upperArm[1] = -120;
      f.foreArm[1] = -30;
      break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16: {
      // Turning to the presenter and reaching out: the hand meets the presenter's at x 394.
      const double reach = std::min(1.0, (cel - 9) / 4.0);
      f.upperArm[0] = 82 * reach;
      f.foreArm[0] = 6 * reach;
      if (cel == 15) f.upperArm[0] = 76;
      if (cel == 16) f.upperArm[0] = 88;
      f.mouth = cel >= 14 ? 1 : 0;
      break;
    }
    default:
      // Jumping for joy, then off at a run.
      if (cel == 17) {
        f = ArmsUp(f);
        f.facing = 0;
        f.y -= 30;
        f.thigh[0] = 30;
        f.shin[0] = -50;
        f.thigh[1] = -30;
        f.shin[1] = 50;
      } else {
        f = Walking(f, (cel - 18) / 2.0);
        f.lean = -12;
        f.upperArm[1] = -150;
        f.mouth = 1;
      }
      break;
  }
  return f;
}

}  // namespace

// 2400054: the presenter behind the lectern: a cheerful host in a dark suit. Drawn for an actor at
// (70, 60).
void MakeAwardsPresenter(PictureMaker& maker) {
  Palette palette = StagePalette();
  AddFigureColours(palette, Presenter());
  maker.AddCel(
      kScreenWidth - int(kPresenterActorX), kScreenHeight - int(kActorY),
      [](cairo_t* cr) {
        // Only what shows above the lectern.
        cairo_rectangle(cr, 0, 0, 800, kLecternTop - kActorY + 6);
        cairo_clip(cr);
        DrawFigure(cr, Presenter());
      },
      kTrimmed);
  maker.SnapColours(palette.Colours());
}

// 2400055: the lectern with a gold star, in front of the presenter. Drawn for an actor at
// (50, 58).
void MakeAwardsLectern(PictureMaker& maker) {
  maker.AddCel(
      kScreenWidth - int(kLecternActorX), kScreenHeight - int(kLecternActorY),
      [](cairo_t* cr) {
        const double x = kPresenterX - kLecternActorX, top = kLecternTop - kLecternActorY;
        cairo_move_to(cr, x - 62, top);
        cairo_line_to(cr, x + 62, top);
        cairo_line_to(cr, x + 48, top + 104);
        cairo_line_to(cr, x - 48, top + 104);
        cairo_close_path(cr);
        cairo_pattern_t* wood = cairo_pattern_create_linear(x - 62, 0, x + 62, 0);
        canvas::AddStop(wood, 0, style::kWoodDark);
        canvas::AddStop(wood, 0.5, style::kWoodLight);
        canvas::AddStop(wood, 1, style::kWoodDark);
        cairo_set_source(cr, wood);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(wood);
        canvas::SetColor(cr, Mix(style::kWoodDark, style::kBlack, 0.4));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        canvas::RoundedRect(cr, x - 72, top - 10, 144, 14, 4);
        canvas::SetColor(cr, kWoodMid);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, Mix(style::kWoodDark, style::kBlack, 0.4));
        cairo_stroke(cr);
        cairo_arc(cr, x, top + 48, 28, 0, 2 * M_PI);
        canvas::SetColor(cr, style::kTeal);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, kGold);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        Star(cr, x, top + 48, 19, kGold);
      },
      kTrimmed);
  maker.SnapColours(StagePalette().Colours());
}

// 2400056: the winner: 0 standing, 1 to 5 the walk (7.2 pixels a cel), 6 standing, 7 the bow, 8
// a wave, 9 to 14 reaching out, 15 and 16 the handshake, 17 the jump for joy, 18 to 22 running
// off. Drawn for an actor at y 60. 22 cels.
void MakeAwardsWinner(PictureMaker& maker) {
  Palette palette = StagePalette();
  AddFigureColours(palette, Winner());
  for (int cel = 0; cel <= 22; ++cel) {
    maker.AddCel(
        kScreenWidth, kScreenHeight - int(kActorY),
        [cel](cairo_t* cr) {
          const Figure f = WinnerPose(cel);
          DrawFigure(cr, f);
          if (cel == 17) {
            for (int k = 0; k < 6; ++k) {
              const double a = -M_PI / 2 + (k - 2.5) * 0.45;
              Star(cr, f.x + 95 * std::cos(a), f.y - 110 + 80 * std::sin(a), 9, kFestive[k]);
            }
          }
        },
        kTrimmed);
  }
  maker.SnapColours(palette.Colours());
}

namespace {

// The presenter's near arm from the shoulder: `raise` 0 down at the side, 1 held out level to the
// winner; `wave` bends the forearm up.
void PresenterArm(cairo_t* cr, double raise, double wave) {
  const Figure p = Presenter();
  const double shoulderX = p.x + kPresenterActorX - kHandActorX;
  const double shoulderY = p.y - 46 * kStageScale;
  // Longer than a figure's arm: it reaches over the lectern to the winner.
  const double upper = 40, fore = 38;
  const double a1 = (-10 - 80 * raise) * M_PI / 180;
  const double a2 = a1 - wave * M_PI / 180;
  const double ex = shoulderX - upper * std::sin(a1), ey = shoulderY + upper * std::cos(a1);
  const double hx = ex - fore * std::sin(a2), hy = ey + fore * std::cos(a2);
  Sleeve(cr, {{shoulderX, shoulderY}, {ex, ey}, {hx, hy}}, p.shirt, 11 * kStageScale);
  cairo_arc(cr, hx, hy, 8 * kStageScale, 0, 2 * M_PI);
  canvas::SetColor(cr, p.skin);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, Mix(p.skin, style::kBlack, 0.45));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

// 2400057: the presenter's near arm: 0 to 9 raised toward the winner, 10 to 12 held out for the
// handshake, 13 to 16 a wave and lowered again. Drawn for an actor at (40, 60). 17 cels.
void MakeAwardsHand(PictureMaker& maker) {
  Palette palette = StagePalette();
  AddFigureColours(palette, Presenter());
  for (int cel = 0; cel <= 16; ++cel) {
    maker.AddCel(
        kScreenWidth - int(kHandActorX), kScreenHeight - int(kActorY),
        [cel](cairo_t* cr) {
          double raise = 1, wave = 0;
          if (cel <= 9) raise = cel / 9.0;
          if (cel == 13 || cel == 15) wave = 70;
          if (cel == 14) wave = 40;
          if (cel == 16) raise = 0.3;
          PresenterArm(cr, raise, wave);
        },
        kTrimmed);
  }
  maker.SnapColours(palette.Colours());
}

}  // namespace celebration
