#pragma once
// A sysfs tree of our own: what the kernel shows of the machine's ttys, for
// tests of the serial-port list and the screens that offer its ports.
#include <filesystem>
#include <fstream>
#include <string>

class FakeSysfs {
public:
    explicit FakeSysfs(const std::string& root) : m_root(root) {
        std::filesystem::create_directories(m_root / "class/tty");
    }

    std::string Root() const { return m_root.string(); }

    // A tty whose device lies at devicePath (relative to the root).
    void AddTty(const std::string& name, const std::string& devicePath, const char* uartType = nullptr) {
        std::filesystem::path dir = m_root / "class/tty" / name;
        std::filesystem::create_directories(dir);
        std::filesystem::create_directories(m_root / devicePath);
        std::filesystem::create_directory_symlink(m_root / devicePath, dir / "device");
        if (uartType)
            Write(dir / "type", uartType);
    }
    void AddUsbStrings(const std::string& usbDevicePath, const std::string& maker,
                       const std::string& product) {
        Write(m_root / usbDevicePath / "manufacturer", maker);
        Write(m_root / usbDevicePath / "product", product);
    }
    // A USB serial adapter ttyUSB<n> with its maker and product strings.
    void AddUsbAdapter(int n, const std::string& maker, const std::string& product) {
        const std::string usb = "devices/pci0/usb1/1-" + std::to_string(n + 1);
        const std::string name = "ttyUSB" + std::to_string(n);
        AddTty(name, usb + "/1-" + std::to_string(n + 1) + ":1.0/" + name);
        AddUsbStrings(usb, maker, product);
    }
    void AddBareTty(const std::string& name) {
        std::filesystem::create_directories(m_root / "class/tty" / name);
    }

private:
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text << "\n";
    }
    std::filesystem::path m_root;
};
