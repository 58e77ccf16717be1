// The two language tables. Slot numbers are fixed: every shown text is read
// from the current table by its slot, which core/texts.h names. Line breaks
// inside a text are single carriage returns.
#include "core/language.h"

constexpr LanguageTexts LangEnglish = {
    /*   0 */ "cancel",
    /*   1 */ "mode",
    /*   2 */ "waiting...",
    /*   3 */ "min.",
    /*   4 */ "sec.",
    /*   5 */ "Lost",
    /*   6 */ "hour(s)",
    /*   7 */ "day(s)",
    /*   8 */ "start",
    /*   9 */ "applay changes",
    /*  10 */ "mode",
    /*  11 */ "stat.",
    /*  12 */ "status",
    /*  13 */ "minimize",
    /*  14 */ "help & about",
    /*  15 */ "close",
    /*  16 */ "hh",
    /*  17 */ "mm",
    /*  18 */ "ss",
    /*  19 */ "Set time",
    /*  20 */ "Turn Off (agressive mode)",
    /*  21 */ "Turn Off",
    /*  22 */ "Restart",
    /*  23 */ "Log Off",
    /*  24 */ "Hibernate",
    /*  25 */ "Suspend",
    /*  26 */ "Task...",
    /*  27 */ "Text",
    /*  28 */ "Options",
    /*  29 */ "d.",
    /*  30 */ "Turn Off (am)",
    /*  31 */ "TurnOff",
    /*  32 */ "Restart",
    /*  33 */ "Log Off",
    /*  34 */ "Hibernate",
    /*  35 */ "Suspend",
    /*  36 */ "Task",
    /*  37 */ "Text",
    /*  38 */ "t",
    /*  39 */ "Choose task",
    /*  40 */ "Kill process",
    /*  41 */ "Default",
    /*  42 */ "English",
    /*  43 */ "Russian",
    /*  44 */ "Language",
    /*  45 */ "Options",
    /*  46 */ "General",
    /*  47 */ "Opacity",
    /*  48 */ "Color Theme",
    /*  49 */ "* Restart Windows or Morvane needed.",
    /*  50 */ "Kill process",
    /*  51 */ "min.",
    /*  52 */ "max.",
    /*  53 */ "Tools",
    /*  54 */ "Remove Turn Off from Start menu *",
    /*  55 */ "Autorun automatically with Windows start up.*",
    /*  56 */ "Hide Morvane*",
    /*  57 */ "Restore Morvane at Win+Alt+F12*",
    /*  58 */ "About...",
    /*  59 */ "Pellmira's skin",
    /*  60 */ "Standart skin",
    /*  61 */ "Cube",
    /*  62 */ "Butterfly",
    /*  63 */ "x3",
    /*  64 */ "Unable to assign Win-Alt-F12 as hotkey.",
    /*  65 */ "View all time in minutes.",
    /*  66 */ "Doing nothing! :-)",
    /*  67 */ "Task editor",
    /*  68 */ "Enter program name:",
    /*  69 */ "Enter program params:",
    /*  70 */ "Kill Process",
    /*  71 */ "kp",
    /*  72 */ "KP",
    /*  73 */ "Choosed:",
    /*  74 */ "Refresh",
    /*  75 */ "WOL",
    /*  76 */ "WOL (Wake On LAN)",
    /*  77 */ "w",
    /*  78 */ "Wake On LAN - Power On other computer in Local Area Network",
    /*  79 */ "WOL(Wake On LAN) function power-on remote PC on LAN(Local Area Network).\r"
        "WOL using \"magic\" batch. WOL correct work conditions are following:\r"
        "   - WOL in BIOS must be enabled on remote PC.\r"
        "   - Network Adapter must be supply WOL.\r"
        "   - Remote PC not use in LAN follow connection: switch-access point-access point-switch or more.\r"
        "   - Right MAC address with following format: XX:XX:XX:XX:XX:XX\r"
        "   - Use broadcast IP: 255.255.255.255 ",
    /*  80 */ "First Network Adapter MAC address",
    /*  81 */ "information",
    /*  82 */ "Get MAC on this PC",
    /*  83 */ "Alarm Clock",
    /*  84 */ "ac",
    /*  85 */ "Power on your computer and play song",
    /*  86 */ "play",
    /*  87 */ "stop",
    /*  88 */ "Alarm Clock managment realize \"ac\" button only.",
    /*  89 */ "Stop Playing",
    /*  90 */ "Options",
    /*  91 */ "Time select to:",
    /*  92 */ "Date:",
    /*  93 */ "Choose song:",
    /*  94 */ "Deactivate timer",
    /*  95 */ "Activate timer",
    /*  96 */ "Activate && Hibernate now",
    /*  97 */ "Information",
    /*  98 */ "Timer has been deactivated...",
    /*  99 */ "Using: Choose time in main program window , after this in Alarm window choose date.\r"
        "use  \"Activate timer\" button.  For  timer  activation  &&  hibernate  now  use\r"
        "\"Activate && hibernate now\" button. For deactivation timer use \"Deactivate timer button\".\r"
        "ATTENTION!!!\r"
        "1. You may stay many timers, but you can deactivate only the last one.\r"
        "2. If computer was hibernated windows or Morvane late versions, then\r"
        "   Wake upping computer from hibernate mode i.e. power on - IMPOSSIBLE!!!\r"
        "3. Using turn off function alse wake upping failure.\r"
        "4. Computer must support ACPI && all needed drivers must be installed.",
    /* 100 */ "Timer not started...",
    /* 101 */ "Impossible to set, because time out...",
    /* 102 */ "Impossible set timer...",
    /* 103 */ "Choose time in main program window...",
    // The warning before an action: its buttons and "<action> in 57 s".
    /* 104 */ "Cancel",
    /* 105 */ "+5 min",
    /* 106 */ "Now",
    /* 107 */ "in",
    /* 108 */ "s",
    /* 109 */ "",
    // Beyond the first 110 slots: texts of what the program does beyond its
    // first version.
    /* 110 */ "Choose a value from the list.",
    // "{}" stands for the number.
    /* 111 */ "Could not end {} of the processes.",
    // The status line's hint while waiting, when the system refused to keep
    // the computer awake.
    /* 112 */ "The computer may fall asleep before then.",
    /* 113 */ "Countdown",
    /* 114 */ "Time of day",
    /* 115 */ "When a program ends…",
    /* 116 */ "After no input",
    /* 117 */ "When the network is quiet…",
    /* 118 */ "When the processor is quiet…",
    /* 119 */ "No running program has this name.",
    /* 120 */ "No input",
    /* 121 */ "Network quiet",
    /* 122 */ "Processor quiet",
    /* 123 */ "KB/s",
};

constexpr LanguageTexts LangRussian = {
    /*   0 */ "отмена",
    /*   1 */ "режим",
    /*   2 */ "ожидание...",
    /*   3 */ "мин.",
    /*   4 */ "сек.",
    /*   5 */ "Ост.",
    /*   6 */ "час(а,ов)",
    /*   7 */ "суток(и)",
    /*   8 */ "пуск",
    /*   9 */ "применить изменения",
    /*  10 */ "режим",
    /*  11 */ "стат.",
    /*  12 */ "статус",
    /*  13 */ "свернуть",
    /*  14 */ "помощь и \"о программе\"",
    /*  15 */ "закрыть",
    /*  16 */ "чч",
    /*  17 */ "мм",
    /*  18 */ "сс",
    /*  19 */ "Выбор времени",
    /*  20 */ "Выключить (агрессивный режим)",
    /*  21 */ "Выключить",
    /*  22 */ "Перезагрузка",
    /*  23 */ "Завершение сеанса",
    /*  24 */ "Спящий режим",
    /*  25 */ "Ждущий режим",
    /*  26 */ "Задача...",
    /*  27 */ "Текст",
    /*  28 */ "Настройки",
    /*  29 */ "дн.",
    /*  30 */ "Выключить (ар)",
    /*  31 */ "Выключить",
    /*  32 */ "Перезагрузка",
    /*  33 */ "Заверш. сеанса",
    /*  34 */ "Спящий режим",
    /*  35 */ "Ждущий режим",
    /*  36 */ "Задача",
    /*  37 */ "Текст",
    /*  38 */ "з",
    /*  39 */ "Выберите задачу",
    /*  40 */ "Убить процесс",
    /*  41 */ "Умолчание",
    /*  42 */ "Английский",
    /*  43 */ "Русский",
    /*  44 */ "Язык",
    /*  45 */ "Настройки",
    /*  46 */ "Общие",
    /*  47 */ "Прозрачность",
    /*  48 */ "Окраска",
    /*  49 */ "* Нужна перезагрузка Windows или MV",
    /*  50 */ "Убить проц.",
    /*  51 */ "мин.",
    /*  52 */ "макс.",
    /*  53 */ "Инструменты",
    /*  54 */ "Убрать - \"Выкл. комп.\" в Пуск меню *",
    /*  55 */ "Автозапуск при старте Windows*",
    /*  56 */ "Скрыть  Morvane*",
    /*  57 */ "Восстановить Morvane при Win+Alt+F12*",
    /*  58 */ "О программе...",
    /*  59 */ "Pellmira's скин",
    /*  60 */ "Стандартный скин",
    /*  61 */ "Куб",
    /*  62 */ "Бабочка",
    /*  63 */ "x3",
    /*  64 */ "Невозможно установить Win-Alt-F12",
    /*  65 */ "Отображать всё время в минутах.",
    /*  66 */ "Ничего не сделано! :-)",
    /*  67 */ "Выбор задачи",
    /*  68 */ "Введите имя программы:",
    /*  69 */ "Введите параметры программы:",
    /*  70 */ "Убить процесс",
    /*  71 */ "уп",
    /*  72 */ "УП",
    /*  73 */ "Выбранно:",
    /*  74 */ "Обновить",
    /*  75 */ "ВПС",
    /*  76 */ "ВПС (Вкл. по сети)",
    /*  77 */ "в",
    /*  78 */ "Вкл. по сети - Включит другой компьютер по сети",
    /*  79 */ "Функция ВПС (Включение по сети (от англ. WOL - Wake On LAN)) позволяет включить удалённый компьютер\r"
        "находящийся в одной локальной сети с  этим компьютером. Функция основана на посылке так называемого\r"
        "магического пакета. Функция ВПС будет работать тольки при следующих условиях:\r"
        "   - На компьютере который планируеться включить по сети в BIOSе должна быть включена функция WOL\r"
        "     (Wake On LAN).   - Сетевой адаптер установленный на удалённом компьютере должен поддерживать функцию WOL.\r"
        "   - Удалённый компьютер подключен не через следующюю структуру: свитч-радиоточка-радиоточка-свитч\r"
        "   - Нужно правильно указать MAC адрес удалённого компьютера.\r"
        "   - Желательно оставить широковещательный IP - 255.255.255.255\r"
        "   - Формат MAC адреса должен быть обязательно следующим: XX:XX:XX:XX:XX:XX",
    /*  80 */ "MAC адрес первого Сетевого Адаптера на этом компьютере",
    /*  81 */ "информация",
    /*  82 */ "Определить MAC",
    /*  83 */ "Будильник",
    /*  84 */ "Б",
    /*  85 */ "Включит компьютер и проиграет песенку",
    /*  86 */ "play",
    /*  87 */ "stop",
    /*  88 */ "Управление будильником выполняеться только кнопкой \"Б\"",
    /*  89 */ "Остановить",
    /*  90 */ "Параметры",
    /*  91 */ "Выбранное время:",
    /*  92 */ "Дата:",
    /*  93 */ "Выберите звук:",
    /*  94 */ "Деак-вать таймер",
    /*  95 */ "Акт-вать таймер",
    /*  96 */ "Активировать + Спящий режим",
    /*  97 */ "Информация",
    /*  98 */ "Таймер был деактивирован...",
    /*  99 */ "Использование:  Выберите в  основном  окне программы  время включения  компьютера, далее в \r"
        "окне  будильник  быберите дату. Выберите  желаемую  музыку для для воспроизведения, можете \r"
        "оставить  \"default\". Для  активации таймера  используйте  кнопку  \"Активация таймера\".  Для \r"
        "активации таймера и перевода компьютера в спящий режим сейчас, нажмите кнопку \"Активировать\r"
        "+ Спящий  режим.  Для  отмены установленного таймера нажмите кнопку \"Деактивировать таймер\"\r"
        "ВНИМАНИЕ!!!\r"
        "1. Возможно установить много таймеров, однако деактивировать возможно только последний!\r"
        "2. Если компьютер  был введён в  Спящий режим предыдущими версиями Morvane  до версии\r"
        "   1.27 включительно, а также средствами операционной системы Windows, вывод компьютера\r"
        "   из спящего режима, т.е. его включение - НЕ ВОЗМОЖНО!!!\r"
        "3. Просто выключение компьютера, а не использование функции \"Спящий режим\", также не включит его.\r"
        "4. Компьютер должен поддерживать ACPI, соответствующие драйвера должны быть установленны.",
    /* 100 */ "Таймер не был запущен...",
    /* 101 */ "Невозможно установить, потому что время вышло...",
    /* 102 */ "Невозможно установить таймер...",
    /* 103 */ "Для того чтобы изменить время поменяйте его в главном окне программы.",
    /* 104 */ "Отмена",
    /* 105 */ "+5 мин",
    /* 106 */ "Сейчас",
    /* 107 */ "через",
    /* 108 */ "с",
    /* 109 */ "",
    /* 110 */ "Выберите значение из списка.",
    /* 111 */ "Не удалось завершить процессов: {}.",
    /* 112 */ "Компьютер может уснуть раньше.",
    /* 113 */ "Обратный отсчёт",
    /* 114 */ "Время суток",
    /* 115 */ "Когда программа завершится…",
    /* 116 */ "После бездействия",
    /* 117 */ "Когда сеть затихнет…",
    /* 118 */ "Когда процессор затихнет…",
    /* 119 */ "Нет запущенной программы с таким именем.",
    /* 120 */ "Бездействие",
    /* 121 */ "Сеть затихла",
    /* 122 */ "Процессор затих",
    /* 123 */ "КБ/с",
};

LanguageTable TableOf(const LanguageTexts& texts) {
    LanguageTable table;
    for (std::size_t i = 0; i < texts.size(); ++i) table.texts_[i] = texts[i];
    return table;
}

const LanguageTexts* TextsOfItem(int item) {
    if (item == -1) item = 0;
    if (item < 0 || item >= int(Languages.size())) return nullptr;
    return Languages[std::size_t(item)].texts;
}
