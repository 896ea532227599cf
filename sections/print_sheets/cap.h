#pragma once
#include "app/frame/section_window.h"

class TForm_Cap : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Cap(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
