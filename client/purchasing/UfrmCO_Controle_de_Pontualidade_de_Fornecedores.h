#pragma once
// "Controle de Pontualidade de Fornecedores": for purchases or processing services, the tonnage
// the current company received per supplier and CFOP set, by expected date beside arrival date
// (cut to the day or the month), printed on "Imprimir". Opened from the main menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
namespace vx {
class DBDateEdit;
}

class TfrmCO_Controle_de_Pontualidade_de_Fornecedores : public QDialog {
public:
    explicit TfrmCO_Controle_de_Pontualidade_de_Fornecedores(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCO_Controle_de_Pontualidade_de_Fornecedores{QStringLiteral("cdsCO_Controle_de_Pontualidade_de_Fornecedores")};

    QComboBox *cbTipo_de_Operacao = nullptr;
    vx::DBDateEdit *edtData_de_Chegada_Inicial = nullptr, *edtData_de_Chegada_Final = nullptr;
    QCheckBox *cbAnalise_Diaria = nullptr;

    void btnImprimirClick();

    // The received tonnage of a company's finalised receipts arrived in the period, grouped by
    // supplier, CFOP set, expected and arrival date; processing services or purchases.
    static QString Sentenca(int ID_Empresa, bool Beneficiamento, bool Diaria, const QDate &Inicial, const QDate &Final);
};
