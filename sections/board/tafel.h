#pragma once
#include "app/frame/section_window.h"

class TForm_Tafel : public SectionWindow {
    Q_OBJECT
public:
    static const SectionLook look;
    explicit TForm_Tafel(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
