#pragma once
// The controls the monthly-cost windows share: the group "Período" with the initial and final
// dates, and the company scope, "Todas Filiais" (ticked) or "Todas Empresas", one at a time,
// neither meaning the current company alone.

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QCheckBox>

// The operation types the billing-cost rows and the profitability selects name.
inline const QString kOperacao_Venda = QStringLiteral("Venda");
inline const QString kOperacao_Troca = QStringLiteral("Troca");
inline const QString kOperacao_Beneficiamento = QStringLiteral("Venda de Serviços de Beneficiamento");

struct Periodo_Empresas {
    vx::DBDateEdit *Data_Inicial = nullptr;
    vx::DBDateEdit *Data_Final = nullptr;
    QCheckBox *Todas_Filiais = nullptr;
    QCheckBox *Todas_Empresas = nullptr;
};

// The group "Período" added to the form.
inline void Criar_Periodo(vx::FormBuilder &form, Periodo_Empresas &c)
{
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    c.Data_Inicial = periodo.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
    periodo.label(QStringLiteral("lblAte"), QStringLiteral("até"));
    c.Data_Final = periodo.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
    periodo.stretch();
}

// The two boxes added to the row, each unticking the other.
inline void Criar_Caixas_Empresas(vx::FormBuilder &linha, Periodo_Empresas &c)
{
    c.Todas_Filiais = linha.add(QStringLiteral("cbTodas_Filiais"), new QCheckBox(QStringLiteral("Todas Filiais")));
    c.Todas_Empresas = linha.add(QStringLiteral("cbTodas_Empresas"), new QCheckBox(QStringLiteral("Todas Empresas")));
    c.Todas_Filiais->setChecked(true);
    QCheckBox *filiais = c.Todas_Filiais, *empresas = c.Todas_Empresas;
    QObject::connect(filiais, &QCheckBox::clicked, empresas, [empresas](bool marcado) {
        if (marcado)
            empresas->setChecked(false);
    });
    QObject::connect(empresas, &QCheckBox::clicked, filiais, [filiais](bool marcado) {
        if (marcado)
            filiais->setChecked(false);
    });
}

// Both dates given; else the first missing one's message.
inline bool Datas_Informadas(const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_)
{
    if (inicial->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Inicial"));
        return false;
    }
    if (final_->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Final"));
        return false;
    }
    return true;
}
