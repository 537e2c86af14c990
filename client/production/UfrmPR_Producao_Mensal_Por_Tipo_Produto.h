#pragma once
// "Produção Mensal por Tipo de Produto - Somente 1º Proc da OP": a period of conclusion dates;
// "Imprimir" totals, per year, month and product subgroup, the parent-lot quantity of the first
// process of the production orders concluded in it and previews the totals. Opened from the
// main menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmPR_Producao_Mensal_Por_Tipo_Produto : public QDialog {
public:
    explicit TfrmPR_Producao_Mensal_Por_Tipo_Produto(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Producao_Mensal_Por_Tipo_Produto{QStringLiteral("cdsPR_Producao_Mensal_Por_Tipo_Produto")};

    vx::DBDateEdit *edtData_de_Conclusao_Inicial = nullptr, *edtData_de_Conclusao_Final = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();

    static QString Sentenca(int ID_Empresa, const QDate &Inicial, const QDate &Final);
};
