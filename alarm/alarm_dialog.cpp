#include "alarm/alarm_dialog.h"

#include <climits>
#include <cmath>

#include "base/error.h"
#include "core/local_time.h"
#include "core/scheduler.h"
#include "core/settings.h"
#include "platform/datetime.h"
#include "core/program_state.h"

namespace {

constexpr BoolSetting PlaySongOnWakeUpOrNo{"Options", "PlaySongOnWakeUpOrNo", false};
constexpr DateTimeSetting SetWaitbleTimer{"Options", "SetWaitbleTimer"};

}  // namespace

TForm8::TForm8(AlarmHost& host)
    : Form({.name = "Form8",
            .caption = "alarm clock",
            .left = 340,
            .top = 260,
            .clientWidth = 215,
            .clientHeight = 200,
            .border = tk::BorderStyle::ToolWindow,
            .icons = {.systemMenu = true}}),
      host_(host) {
    onActivate = [this] { FormActivate(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn3.onClick = [this] { BitBtn3Click(); };
    BitBtn4.onClick = [this] { BitBtn4Click(); };
    BitBtn5.onClick = [this] { BitBtn5Click(); };
    BitBtn6.onClick = [this] { BitBtn6Click(); };
    BitBtn7.onClick = [this] { BitBtn7Click(); };
    BitBtn8.onClick = [this] { BitBtn8Click(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
}

void TForm8::applyLanguage() {
    BitBtn7.setCaption(Program.Lang[Text::Cancel]);
    BitBtn4.setCaption(Program.Lang[Text::AlarmInfoButton]);
    BitBtn6.setCaption(Program.Lang[Text::ArmAndHibernateButton]);
    BitBtn1.setCaption(Program.Lang[Text::ArmButton]);
    BitBtn5.setCaption(Program.Lang[Text::DisarmButton]);
    Label4.setCaption(Program.Lang[Text::SongLabel]);
    Label1.setCaption(Program.Lang[Text::AlarmDateLabel]);
    Label2.setCaption(Program.Lang[Text::AlarmTimeLabel]);
    GroupBox1.setCaption(Program.Lang[Text::AlarmOptionsFrame]);
    setCaption(Program.Lang[Text::AlarmClock]);
}

std::optional<std::int32_t> BoxNumber(const std::string& text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        ++at;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at == text.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
    }
    // Hexadecimal digits name the 32 bits themselves, decimal ones a signed value.
    std::int64_t value = base == 16 ? std::int64_t(std::int32_t(std::uint32_t(magnitude))) : std::int64_t(magnitude);
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return std::int32_t(value);
}

std::string RemainingTimeText(double span) {
    // Whole seconds; NaN counts as past, and llround would give an
    // unspecified value beyond long long, which the seconds stop at instead.
    const double rounded = std::round(span * 86400.0);
    if (!(rounded > 0)) return "00:00:00";
    const long long total = rounded < 0x1p63 ? static_cast<long long>(rounded) : LLONG_MAX;
    const long long seconds = total % 60, minutes = total / 60 % 60, hours = total / 3600 % 24;
    long long days = total / 86400;
    const long long years = days / 365;
    days %= 365;
    const long long months = days / 30;
    days %= 30;
    const std::string time = TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    const std::string dayText = TwoDigits(days) + Program.Lang[Text::DaysShort] + time;
    if (years == 0 && months == 0) return days == 0 ? time : dayText;
    if (years == 0) return TwoDigits(months) + " m. " + dayText;
    if (months == 0) return "";
    return TwoDigits(years) + " y. " + TwoDigits(months) + " m. " + dayText;
}

void PlayDefaultWave(bool once) {
    using namespace platform;
    os().sound.playResource("defwave", once ? sndAsync | sndMemory : sndAsync | sndMemory | sndLoop);
}

// Takes the time of day from the main window's boxes and puts today's date,
// at that time, into the picker.
void TForm8::FormActivate() {
    // Text that is no number, and a negative number, count as 0 and leave the
    // box as it is: the time label shows what the alarm will use.
    auto take = [this](int box, std::int32_t bound) -> std::int32_t {
        const std::optional<std::int32_t> n = BoxNumber(host_.TimeBoxText(box));
        if (!n || *n < 0) return 0;
        if (*n > bound) {
            host_.SelectTimeBox(box, bound);
            return bound;
        }
        return *n;
    };
    Program.AlarmHour = take(0, 23);
    Program.AlarmMinute = take(1, 59);
    Program.AlarmSecond = take(2, 59);
    Label3.setCaption(TwoDigits(Program.AlarmHour) + ":" + TwoDigits(Program.AlarmMinute) + ":" + TwoDigits(Program.AlarmSecond));
    platform::SystemTime moment = platform::os().clock.localTime();
    moment.hour = Program.AlarmHour;
    moment.minute = Program.AlarmMinute;
    moment.second = Program.AlarmSecond;
    DateTimePicker1.setValue(platform::encodeDateTime(moment));
}

void TForm8::WriteTime(double value) {
    SettingsScope ini;
    ini->Write(SetWaitbleTimer, value);
}

void TForm8::BitBtn1Click() {
    const double now = Now();
    const double moment = DateTimePicker1.value();
    if (now > moment) {
        WriteTime(now - 1.0);
        tk::showInformation(Program.Lang[Text::AlarmMomentPast]);
        return;
    }
    bool started = false;
    try {
        timers_.push_back(std::make_unique<TWaitableTimer>(false, ""));
        Program.AlarmTimer = timers_.back().get();
        Program.AlarmTimer->DueDateTime = moment;
        Program.AlarmTimer->Period = 0;
        // A timer the system refused would never ring.
        if (!Program.AlarmTimer->Start()) throw base::Error("The system refused the timer");
        started = true;
        Program.AlarmArmed = true;
        WriteTime(moment);
        SettingsScope ini;
        ini->Write(PlaySongOnWakeUpOrNo, true);
    } catch (const std::exception&) {
        // The user is told that nothing was armed: a timer left armed would
        // wake the computer all the same, and could not be deactivated.
        if (started) Program.AlarmTimer->Stop();
        Program.AlarmArmed = false;
        try {
            WriteTime(now - 1.0);
        } catch (const std::exception&) {
            // The message says arming failed; a settings file that refused the
            // first write refuses this one too.
        }
        tk::showInformation(Program.Lang[Text::ArmingFailed]);
    }
}

void TForm8::BitBtn5Click() {
    WriteTime(Now() - 1.0);
    if (!Program.AlarmArmed) {
        tk::showInformation(Program.Lang[Text::NotArmed]);
        return;
    }
    // A timer the system would not cancel still wakes the computer: it stays
    // armed, so that deactivating again tries again.
    if (const platform::SysError refused = Program.AlarmTimer->Stop()) {
        throw base::Error("Unable to deactivate the timer" +
                                 (refused.text.empty() ? " (error " + std::to_string(refused.code) + ")"
                                                       : ": " + refused.text));
    }
    Program.AlarmArmed = false;
    tk::showInformation(Program.Lang[Text::Disarmed]);
}

// Hibernation follows whatever the arming gave, a refusal included.
void TForm8::BitBtn6Click() {
    tk::application.guarded([this] { BitBtn1Click(); });
    host_.HibernateNow();
}

void TForm8::BitBtn2Click() {
    if (OpenDialog1.execute()) Edit1.setText(OpenDialog1.fileName());
}

void TForm8::BitBtn3Click() {
    if (BitBtn3.caption() == Program.Lang[Text::PlaySongButton]) {
        try {
            playSong();
            BitBtn3.setCaption(Program.Lang[Text::StopSongButton]);
            Timer1.setEnabled(true);
        } catch (const std::exception&) {
            BitBtn3.setCaption(Program.Lang[Text::PlaySongButton]);
            Timer1.setEnabled(false);
            Edit1.setText("default");
            PlayDefaultWave(true);
        }
    } else if (BitBtn3.caption() == Program.Lang[Text::StopSongButton] &&
               MediaPlayer1.Mode() == platform::MediaMode::playing) {
        MediaPlayer1.Stop();
        BitBtn3.setCaption(Program.Lang[Text::PlaySongButton]);
        Timer1.setEnabled(false);
    }
}

// The preview has ended by itself.
void TForm8::Timer1Timer() {
    if (MediaPlayer1.Mode() != platform::MediaMode::stopped) return;
    Timer1.setEnabled(false);
    BitBtn3.setCaption(Program.Lang[Text::PlaySongButton]);
}

void TForm8::Timer2Timer() { Label5.setCaption("Remain: " + RemainingTimeText(DateTimePicker1.value() - Now())); }

void TForm8::BitBtn4Click() { tk::showInformation(Program.Lang[Text::AlarmHelp]); }

void TForm8::BitBtn8Click() { tk::showInformation(Program.Lang[Text::AlarmTimeFromMainWindow]); }

void TForm8::BitBtn7Click() { close(); }

void TForm8::playSong() {
    MediaPlayer1.FileName = Edit1.text();
    MediaPlayer1.Open();
    MediaPlayer1.Play();
}

bool TForm8::SongArmed() const {
    SettingsScope ini;
    return ini->Read(PlaySongOnWakeUpOrNo);
}

void TForm8::PlaySongOnWakeUp() {
    try {
        playSong();
    } catch (const std::exception&) {
        PlayDefaultWave(false);
    }
    SettingsScope ini;
    ini->Write(PlaySongOnWakeUpOrNo, false);
}

void TForm8::StopSong() {
    if (MediaPlayer1.Mode() != platform::MediaMode::playing) return;
    try {
        MediaPlayer1.Stop();
    } catch (const std::exception&) {
        // Nothing to report: the ring window closes all the same.
    }
}
