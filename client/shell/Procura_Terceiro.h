#pragma once
// The third-party search opened by name, as the filters use it: the third party picked and its
// corporate name in the filter's box; nothing changes when none was picked.

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QString>

class QWidget;

// The id of the third party picked, 0 when none; its name goes to the box.
inline int Procurar_Terceiro(QWidget *Dono, QLineEdit *Caixa)
{
    int escolhido = 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono, {}, [&](QWidget &j) {
        const int id = j.property("ID_Terceiro_Selecionado").toInt();
        if (id <= 0)
            return;
        escolhido = id;
        Caixa->setText(j.property("Razao_Social_Terceiro_Selecionado").toString());
    });
    return escolhido;
}

inline void Procurar_Terceiro(QWidget *Dono, int &ID, QLineEdit *Caixa)
{
    if (const int escolhido = Procurar_Terceiro(Dono, Caixa); escolhido > 0)
        ID = escolhido;
}
