#include "zor_common/system/system_key_enum.h"

#include <iterator>

namespace {

using zor::SystemKeyEnum;

// Every enumerator, in ascending order of value.
const SystemKeyEnum s_enumerators[] = {
    SystemKeyEnum::NONE,
    SystemKeyEnum::LBUTTON,
    SystemKeyEnum::RBUTTON,
    SystemKeyEnum::CANCEL,
    SystemKeyEnum::MBUTTON,
    SystemKeyEnum::XBUTTON_1,
    SystemKeyEnum::XBUTTON_2,
    SystemKeyEnum::BACK,
    SystemKeyEnum::TAB,
    SystemKeyEnum::CLEAR,
    SystemKeyEnum::RETURN,
    SystemKeyEnum::SHIFT,
    SystemKeyEnum::CONTROL,
    SystemKeyEnum::MENU,
    SystemKeyEnum::PAUSE,
    SystemKeyEnum::CAPITAL,
    SystemKeyEnum::HANGUL,
    SystemKeyEnum::IME_ON,
    SystemKeyEnum::JUNJA,
    SystemKeyEnum::FINAL,
    SystemKeyEnum::KANJI,
    SystemKeyEnum::IME_OFF,
    SystemKeyEnum::ESCAPE,
    SystemKeyEnum::CONVERT,
    SystemKeyEnum::NON_CONVERT,
    SystemKeyEnum::ACCEPT,
    SystemKeyEnum::MODE_CHANGE,
    SystemKeyEnum::SPACE,
    SystemKeyEnum::PRIOR,
    SystemKeyEnum::NEXT,
    SystemKeyEnum::END,
    SystemKeyEnum::HOME,
    SystemKeyEnum::LEFT,
    SystemKeyEnum::UP,
    SystemKeyEnum::RIGHT,
    SystemKeyEnum::DOWN,
    SystemKeyEnum::SELECT,
    SystemKeyEnum::PRINT,
    SystemKeyEnum::EXECUTE,
    SystemKeyEnum::SNAPSHOT,
    SystemKeyEnum::INSERT,
    SystemKeyEnum::DELETE,
    SystemKeyEnum::HELP,
    SystemKeyEnum::KEY_0,
    SystemKeyEnum::KEY_1,
    SystemKeyEnum::KEY_2,
    SystemKeyEnum::KEY_3,
    SystemKeyEnum::KEY_4,
    SystemKeyEnum::KEY_5,
    SystemKeyEnum::KEY_6,
    SystemKeyEnum::KEY_7,
    SystemKeyEnum::KEY_8,
    SystemKeyEnum::KEY_9,
    SystemKeyEnum::A,
    SystemKeyEnum::B,
    SystemKeyEnum::C,
    SystemKeyEnum::D,
    SystemKeyEnum::E,
    SystemKeyEnum::F,
    SystemKeyEnum::G,
    SystemKeyEnum::H,
    SystemKeyEnum::I,
    SystemKeyEnum::J,
    SystemKeyEnum::K,
    SystemKeyEnum::L,
    SystemKeyEnum::M,
    SystemKeyEnum::N,
    SystemKeyEnum::O,
    SystemKeyEnum::P,
    SystemKeyEnum::Q,
    SystemKeyEnum::R,
    SystemKeyEnum::S,
    SystemKeyEnum::T,
    SystemKeyEnum::U,
    SystemKeyEnum::V,
    SystemKeyEnum::W,
    SystemKeyEnum::X,
    SystemKeyEnum::Y,
    SystemKeyEnum::Z,
    SystemKeyEnum::LWIN,
    SystemKeyEnum::RWIN,
    SystemKeyEnum::APPS,
    SystemKeyEnum::SLEEP,
    SystemKeyEnum::NUMPAD_0,
    SystemKeyEnum::NUMPAD_1,
    SystemKeyEnum::NUMPAD_2,
    SystemKeyEnum::NUMPAD_3,
    SystemKeyEnum::NUMPAD_4,
    SystemKeyEnum::NUMPAD_5,
    SystemKeyEnum::NUMPAD_6,
    SystemKeyEnum::NUMPAD_7,
    SystemKeyEnum::NUMPAD_8,
    SystemKeyEnum::NUMPAD_9,
    SystemKeyEnum::MULTIPLY,
    SystemKeyEnum::ADD,
    SystemKeyEnum::SEPARATOR,
    SystemKeyEnum::SUBTRACT,
    SystemKeyEnum::DECIMAL,
    SystemKeyEnum::DIVIDE,
    SystemKeyEnum::F_1,
    SystemKeyEnum::F_2,
    SystemKeyEnum::F_3,
    SystemKeyEnum::F_4,
    SystemKeyEnum::F_5,
    SystemKeyEnum::F_6,
    SystemKeyEnum::F_7,
    SystemKeyEnum::F_8,
    SystemKeyEnum::F_9,
    SystemKeyEnum::F_10,
    SystemKeyEnum::F_11,
    SystemKeyEnum::F_12,
    SystemKeyEnum::F_13,
    SystemKeyEnum::F_14,
    SystemKeyEnum::F_15,
    SystemKeyEnum::F_16,
    SystemKeyEnum::F_17,
    SystemKeyEnum::F_18,
    SystemKeyEnum::F_19,
    SystemKeyEnum::F_20,
    SystemKeyEnum::F_21,
    SystemKeyEnum::F_22,
    SystemKeyEnum::F_23,
    SystemKeyEnum::F_24,
    SystemKeyEnum::NAVIGATION_VIEW,
    SystemKeyEnum::NAVIGATION_MENU,
    SystemKeyEnum::NAVIGATION_UP,
    SystemKeyEnum::NAVIGATION_DOWN,
    SystemKeyEnum::NAVIGATION_LEFT,
    SystemKeyEnum::NAVIGATION_RIGHT,
    SystemKeyEnum::NAVIGATION_ACCEPT,
    SystemKeyEnum::NAVIGATION_CANCEL,
    SystemKeyEnum::NUM_LOCK,
    SystemKeyEnum::SCROLL,
    SystemKeyEnum::FJ_JISHO,
    SystemKeyEnum::OEM_EQUAL,
    SystemKeyEnum::FJ_MASSHOU,
    SystemKeyEnum::FJ_TOUROKU,
    SystemKeyEnum::FJ_LOYA,
    SystemKeyEnum::FJ_ROYA,
    SystemKeyEnum::LSHIFT,
    SystemKeyEnum::RSHIFT,
    SystemKeyEnum::LCONTROL,
    SystemKeyEnum::RCONTROL,
    SystemKeyEnum::LMENU,
    SystemKeyEnum::RMENU,
    SystemKeyEnum::BROWSER_BACK,
    SystemKeyEnum::BROWSER_FORWARD,
    SystemKeyEnum::BROWSER_REFRESH,
    SystemKeyEnum::BROWSER_STOP,
    SystemKeyEnum::BROWSER_SEARCH,
    SystemKeyEnum::BROWSER_FAVORITES,
    SystemKeyEnum::BROWSER_HOME,
    SystemKeyEnum::VOLUME_MUTE,
    SystemKeyEnum::VOLUME_DOWN,
    SystemKeyEnum::VOLUME_UP,
    SystemKeyEnum::MEDIA_NEXT_TRACK,
    SystemKeyEnum::MEDIA_PREV_TRACK,
    SystemKeyEnum::MEDIA_STOP,
    SystemKeyEnum::MEDIA_PLAY_PAUSE,
    SystemKeyEnum::LAUNCH_MAIL,
    SystemKeyEnum::LAUNCH_MEDIA_SELECT,
    SystemKeyEnum::LAUNCH_APP_1,
    SystemKeyEnum::LAUNCH_APP_2,
    SystemKeyEnum::OEM_1,
    SystemKeyEnum::OEM_PLUS,
    SystemKeyEnum::OEM_COMMA,
    SystemKeyEnum::OEM_MINUS,
    SystemKeyEnum::OEM_PERIOD,
    SystemKeyEnum::OEM_2,
    SystemKeyEnum::OEM_3,
    SystemKeyEnum::GAMEPAD_A,
    SystemKeyEnum::GAMEPAD_B,
    SystemKeyEnum::GAMEPAD_X,
    SystemKeyEnum::GAMEPAD_Y,
    SystemKeyEnum::GAMEPAD_RIGHT_SHOULDER,
    SystemKeyEnum::GAMEPAD_LEFT_SHOULDER,
    SystemKeyEnum::GAMEPAD_LEFT_TRIGGER,
    SystemKeyEnum::GAMEPAD_TRIGGER,
    SystemKeyEnum::GAMEPAD_DPAD_UP,
    SystemKeyEnum::GAMEPAD_DPAD_DOWN,
    SystemKeyEnum::GAMEPAD_DPAD_LEFT,
    SystemKeyEnum::GAMEPAD_DPAD_RIGHT,
    SystemKeyEnum::GAMEPAD_MENU,
    SystemKeyEnum::GAMEPAD_VIEW,
    SystemKeyEnum::GAMEPAD_LEFT_THUMBSTICK_BUTTON,
    SystemKeyEnum::GAMEPAD_RIGHT_THUMBSTICK_BUTTON,
    SystemKeyEnum::GAMEPAD_LEFT_THUMBSTICK_UP,
    SystemKeyEnum::GAMEPAD_LEFT_THUMBSTICK_DOWN,
    SystemKeyEnum::GAMEPAD_LEFT_THUMBSTICK_RIGHT,
    SystemKeyEnum::GAMEPAD_LEFT_THUMBSTICK_LEFT,
    SystemKeyEnum::GAMEPAD_RIGHT_THUMBSTICK_UP,
    SystemKeyEnum::GAMEPAD_RIGHT_THUMBSTICK_DOWN,
    SystemKeyEnum::GAMEPAD_RIGHT_THUMBSTICK_RIGHT,
    SystemKeyEnum::GAMEPAD_RIGHT_THUMBSTICK_LEFT,
    SystemKeyEnum::OEM_4,
    SystemKeyEnum::OEM_5,
    SystemKeyEnum::OEM_6,
    SystemKeyEnum::OEM_7,
    SystemKeyEnum::OEM_8,
    SystemKeyEnum::OEM_AX,
    SystemKeyEnum::OEM_102,
    SystemKeyEnum::ICO_HELP,
    SystemKeyEnum::ICO_00,
    SystemKeyEnum::PROCESSKEY,
    SystemKeyEnum::ICO_CLEAR,
    SystemKeyEnum::KEY_PACKET,
    SystemKeyEnum::OEM_RESET,
    SystemKeyEnum::OEM_JUMP,
    SystemKeyEnum::OEM_PA_1,
    SystemKeyEnum::OEM_PA_2,
    SystemKeyEnum::OEM_PA_3,
    SystemKeyEnum::OEM_WSCTRL,
    SystemKeyEnum::OEM_CUSEL,
    SystemKeyEnum::OEM_ATTN,
    SystemKeyEnum::OEM_FINISH,
    SystemKeyEnum::OEM_COPY,
    SystemKeyEnum::OEM_AUTO,
    SystemKeyEnum::OEM_ENLW,
    SystemKeyEnum::OEM_BACKTAB,
    SystemKeyEnum::ATTN,
    SystemKeyEnum::CRSEL,
    SystemKeyEnum::EXSEL,
    SystemKeyEnum::EREOF,
    SystemKeyEnum::PLAY,
    SystemKeyEnum::ZOOM,
    SystemKeyEnum::NONAME,
    SystemKeyEnum::PA_1,
    SystemKeyEnum::OEM_CLEAR,};

static_assert(std::size(s_enumerators) == 228, "every enumerator once");

}  // namespace

const char* zor_getSystemKeyString(zor::SystemKeyEnum p_key) {
  switch (static_cast<int32_t>(p_key)) {
    case 0:
      return "None";
    case 1:
      return "LButton";
    case 2:
      return "RButton";
    case 3:
      return "Cancel";
    case 4:
      return "MButton";
    case 5:
      return "XButton1";
    case 6:
      return "XButton2";
    case 8:
      return "Back";
    case 9:
      return "Tab";
    case 12:
      return "Clear";
    case 13:
      return "Return";
    case 16:
      return "Shift";
    case 17:
      return "Control";
    case 18:
      return "Menu";
    case 19:
      return "Pause";
    case 20:
      return "Capital";
    case 21:
      return "Hangul";
    case 22:
      return "ImeOn";
    case 23:
      return "Junja";
    case 24:
      return "Final";
    case 25:
      return "Kanji";
    case 26:
      return "ImeOff";
    case 27:
      return "Escape";
    case 28:
      return "Convert";
    case 29:
      return "NonConvert";
    case 30:
      return "Accept";
    case 31:
      return "ModeChange";
    case 32:
      return "Space";
    case 33:
      return "Prior";
    case 34:
      return "Next";
    case 35:
      return "End";
    case 36:
      return "Home";
    case 37:
      return "Left";
    case 38:
      return "Up";
    case 39:
      return "Right";
    case 40:
      return "Down";
    case 41:
      return "Select";
    case 42:
      return "Print";
    case 43:
      return "Execute";
    case 44:
      return "Print";
    case 45:
      return "Insert";
    case 46:
      return "Delete";
    case 47:
      return "Help";
    case 48:
      return "0";
    case 49:
      return "1";
    case 50:
      return "2";
    case 51:
      return "3";
    case 52:
      return "4";
    case 53:
      return "5";
    case 54:
      return "6";
    case 55:
      return "7";
    case 56:
      return "8";
    case 57:
      return "9";
    case 65:
      return "A";
    case 66:
      return "B";
    case 67:
      return "C";
    case 68:
      return "D";
    case 69:
      return "E";
    case 70:
      return "F";
    case 71:
      return "G";
    case 72:
      return "H";
    case 73:
      return "I";
    case 74:
      return "J";
    case 75:
      return "K";
    case 76:
      return "L";
    case 77:
      return "M";
    case 78:
      return "N";
    case 79:
      return "O";
    case 80:
      return "P";
    case 81:
      return "Q";
    case 82:
      return "R";
    case 83:
      return "S";
    case 84:
      return "T";
    case 85:
      return "U";
    case 86:
      return "V";
    case 87:
      return "W";
    case 88:
      return "X";
    case 89:
      return "Y";
    case 90:
      return "Z";
    case 91:
      return "LWin";
    case 92:
      return "RWin";
    case 93:
      return "Apps";
    case 95:
      return "Sleep";
    case 96:
      return "Numpad0";
    case 97:
      return "Numpad1";
    case 98:
      return "Numpad2";
    case 99:
      return "Numpad3";
    case 100:
      return "Numpad4";
    case 101:
      return "Numpad5";
    case 102:
      return "Numpad6";
    case 103:
      return "Numpad7";
    case 104:
      return "Numpad8";
    case 105:
      return "Numpad9";
    case 106:
      return "Multiply";
    case 107:
      return "Add";
    case 108:
      return "Separator";
    case 109:
      return "Subtract";
    case 110:
      return "Decimal";
    case 111:
      return "Divide";
    case 112:
      return "F1";
    case 113:
      return "F2";
    case 114:
      return "F3";
    case 115:
      return "F4";
    case 116:
      return "F5";
    case 117:
      return "F6";
    case 118:
      return "F7";
    case 119:
      return "F8";
    case 120:
      return "F9";
    case 121:
      return "F10";
    case 122:
      return "F11";
    case 123:
      return "F12";
    case 124:
      return "F13";
    case 125:
      return "F14";
    case 126:
      return "F15";
    case 127:
      return "F16";
    case 128:
      return "F17";
    case 129:
      return "F18";
    case 130:
      return "F19";
    case 131:
      return "F20";
    case 132:
      return "F21";
    case 133:
      return "F22";
    case 134:
      return "F23";
    case 135:
      return "F24";
    case 136:
      return "NavigationView";
    case 137:
      return "NavigationMenu";
    case 138:
      return "NavigationUp";
    case 139:
      return "NavigationDown";
    case 140:
      return "NavigationLeft";
    case 141:
      return "NavigationRight";
    case 142:
      return "NavigationAccept";
    case 143:
      return "NavigationCancel";
    case 144:
      return "NumLock";
    case 145:
      return "Scroll";
    case 146:
      return "FjJisho";
    case 147:
      return "FjMasshou";
    case 148:
      return "FjTouroku";
    case 149:
      return "FjLoya";
    case 150:
      return "FjRoya";
    case 160:
      return "LShift";
    case 161:
      return "RShift";
    case 162:
      return "LControl";
    case 163:
      return "RControl";
    case 164:
      return "LMenu";
    case 165:
      return "RMenu";
    case 166:
      return "BrowserBack";
    case 167:
      return "BrowserForward";
    case 168:
      return "BrowserRefresh";
    case 169:
      return "BrowserStop";
    case 170:
      return "BrowserSearch";
    case 171:
      return "BrowserFavorites";
    case 172:
      return "BrowserHome";
    case 173:
      return "VolumeMute";
    case 174:
      return "VolumeDown";
    case 175:
      return "VolumeUp";
    case 176:
      return "MediaNextTrack";
    case 177:
      return "MediaPrevTrack";
    case 178:
      return "MediaStop";
    case 179:
      return "MediaPlayPause";
    case 180:
      return "LaunchMail";
    case 181:
      return "LaunchMediaSelect";
    case 182:
      return "LaunchApp1";
    case 183:
      return "LaunchApp2";
    case 186:
      return "Oem1";
    case 187:
      return "OemPlus";
    case 188:
      return "OemComma";
    case 189:
      return "OemMinus";
    case 190:
      return "OemPeriod";
    case 191:
      return "Oem2";
    case 192:
      return "Oem3";
    case 195:
      return "GamepadA";
    case 196:
      return "GamepadB";
    case 197:
      return "GamepadX";
    case 198:
      return "GamepadY";
    case 199:
      return "GamepadRightShoulder";
    case 200:
      return "GamepadLeftShoulder";
    case 201:
      return "GamepadLeftTrigger";
    case 202:
      return "GamepadTrigger";
    case 203:
      return "GamepadDpadUp";
    case 204:
      return "GamepadDpadDown";
    case 205:
      return "GamepadDpadLeft";
    case 206:
      return "GamepadDpadRight";
    case 207:
      return "GamepadMenu";
    case 208:
      return "GamepadView";
    case 209:
      return "GamepadLeftThumbstickButton";
    case 210:
      return "GamepadRightThumbstickButton";
    case 211:
      return "GamepadLeftThumbstickUp";
    case 212:
      return "GamepadLeftThumbstickDown";
    case 213:
      return "GamepadLeftThumbstickRight";
    case 214:
      return "GamepadLeftThumbstickLeft";
    case 215:
      return "GamepadRightThumbstickUp";
    case 216:
      return "GamepadRightThumbstickDown";
    case 217:
      return "GamepadRightThumbstickRight";
    case 218:
      return "GamepadRightThumbstickLeft";
    case 219:
      return "Oem4";
    case 220:
      return "Oem5";
    case 221:
      return "Oem6";
    case 222:
      return "Oem7";
    case 223:
      return "Oem8";
    case 225:
      return "OemAx";
    case 226:
      return "Oem102";
    case 227:
      return "IcoHelp";
    case 228:
      return "Ico00";
    case 229:
      return "Processkey";
    case 230:
      return "IcoClear";
    case 231:
      return "KeyPacket";
    case 233:
      return "OemReset";
    case 234:
      return "OemJump";
    case 235:
      return "OemPa1";
    case 236:
      return "OemPa2";
    case 237:
      return "OemPa3";
    case 238:
      return "OemWsctrl";
    case 239:
      return "OemCusel";
    case 240:
      return "OemAttn";
    case 241:
      return "OemFinish";
    case 242:
      return "OemCopy";
    case 243:
      return "OemAuto";
    case 244:
      return "OemEnlw";
    case 245:
      return "OemBacktab";
    case 246:
      return "Attn";
    case 247:
      return "Crsel";
    case 248:
      return "Exsel";
    case 249:
      return "Ereof";
    case 250:
      return "Play";
    case 251:
      return "Zoom";
    case 252:
      return "Noname";
    case 253:
      return "Pa1";
    case 254:
      return "OemClear";
    default:
      return "Unknown";
  }
}

void zor_getSystemKeyStrings(zor::HashMap<zor::String, zor::SystemKeyEnum>& p_keys) {
  for (SystemKeyEnum key : s_enumerators) {
    p_keys.pushBack(zor::String(zor_getSystemKeyString(key)), key, nullptr);
  }
}
