#pragma once
// The alarm clock dialog: arms a timer that wakes the computer and chooses
// the song that rings then.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alarm/media_player.h"
#include "alarm/waitable_timer.h"
#include "core/window_parts.h"
#include "toolkit/application.h"

// What the alarm dialog needs of the main window.
class AlarmHost {
public:
    // The text of the main window's hour (0), minute (1) or second (2) box.
    virtual std::string TimeBoxText(int box) const = 0;
    // Selects an item of that box.
    virtual void SelectTimeBox(int box, int index) = 0;
    // Hibernates now, as the hibernate action does.
    virtual void HibernateNow() = 0;

protected:
    ~AlarmHost() = default;
};

class TForm8 : public tk::Form, public Localized {
public:
    explicit TForm8(AlarmHost& host);

    tk::GroupBox GroupBox1{this, {.name = "GroupBox1", .at = {8, 6, 201, 113}, .caption = "Options"}};
    tk::Label Label2{&GroupBox1, {.name = "Label2", .at = {16, 16}, .caption = "Time select to:"}};
    tk::Label Label3{&GroupBox1, {.name = "Label3", .at = {111, 16}, .caption = "00:00:00"}};
    tk::BitBtn BitBtn8{&GroupBox1, {.name = "BitBtn8", .at = {164, 9, 19, 20}, .caption = "?", .showHint = false}};
    tk::Label Label1{&GroupBox1, {.name = "Label1", .at = {16, 34}, .caption = "Date:"}};
    tk::DateTimePicker DateTimePicker1{&GroupBox1, {.name = "DateTimePicker1", .at = {96, 31, 89, 20}}};
    tk::Label Label4{&GroupBox1, {.name = "Label4", .at = {16, 48}, .caption = "Choose song:"}};
    tk::Edit Edit1{&GroupBox1, {.name = "Edit1", .at = {8, 64, 129, 21}, .text = "default"}};
    tk::BitBtn BitBtn3{&GroupBox1, {.name = "BitBtn3", .at = {139, 62, 25, 25}, .caption = "play", .showHint = false}};
    tk::BitBtn BitBtn2{&GroupBox1, {.name = "BitBtn2", .at = {166, 62, 27, 25}, .caption = "...", .showHint = false}};
    tk::Label Label5{&GroupBox1, {.name = "Label5", .at = {10, 91}, .caption = "Reamain: 00:00:00", .visible = false}};
    tk::BitBtn BitBtn5{this, {.name = "BitBtn5", .at = {8, 128, 97, 19}, .caption = "Deactivate timer",
                              .showHint = false}};
    tk::BitBtn BitBtn1{this, {.name = "BitBtn1", .at = {112, 128, 97, 19}, .caption = "Activate timer",
                              .showHint = false}};
    tk::BitBtn BitBtn6{this, {.name = "BitBtn6", .at = {8, 152, 201, 19}, .caption = "Activate && Hibernate now",
                              .showHint = false}};
    tk::BitBtn BitBtn4{this, {.name = "BitBtn4", .at = {8, 176, 97, 19}, .caption = "Information",
                              .showHint = false}};
    tk::BitBtn BitBtn7{this, {.name = "BitBtn7", .at = {112, 176, 97, 19}, .caption = "Cancel", .showHint = false}};
    tk::OpenDialog OpenDialog1{{.filter = "mp3|*.mp3|wav|*.wav|wma|*.wma|midi|*.mid|ogg|*.ogg",
                                .defaultExt = "*.mp3"}};
    tk::Timer Timer1{this, {.name = "Timer1", .interval = 1000, .enabled = false}};
    tk::Timer Timer2{this, {.name = "Timer2", .interval = 1000, .enabled = true}};
    TMediaPlayer MediaPlayer1;

    void FormActivate();
    void BitBtn1Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn8Click();
    void BitBtn7Click();
    void Timer1Timer();
    void Timer2Timer();

    void applyLanguage() override;
    // An arming since the last ring asks for the song when the computer wakes.
    bool SongArmed() const;
    // Plays the song field's file; when it cannot be played, the built-in
    // sound loops instead. The arming's song is then spent.
    void PlaySongOnWakeUp();
    // Ends the song if it plays; the player's errors are of no interest then.
    void StopSong();
    // Stores the alarm moment under SetWaitbleTimer.
    void WriteTime(double value);

private:
    // Opens and plays the song field's file; raises what the player raises.
    void playSong();

    AlarmHost& host_;

    // Every timer an arming made: each stays armed for the whole run.
    std::vector<std::unique_ptr<TWaitableTimer>> timers_;
};

// The built-in sound, played once or in a loop; silence when it is missing.
void PlayDefaultWave(bool once);

// A box's text as a number: leading blanks, an optional sign, then decimal
// digits, or hexadecimal ones after "$", "x", "X", "0x" or "0X"; nullopt for
// anything else or a value beyond 32 bits.
std::optional<std::int32_t> BoxNumber(const std::string& text);

// A remaining span of days as text: "hh:mm:ss", with days, months ("m.")
// and years ("y.") in front when there are any; a span of years without
// months gives "", a moment already past (or NaN) "00:00:00".
std::string RemainingTimeText(double span);

