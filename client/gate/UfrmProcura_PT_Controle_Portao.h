#pragma once
// TfrmProcura_PT_Controle_Portao ("Procura de Controle de Portão"): the search of gate control
// records of the current company by plate, sequence, entry or exit, description and period. It
// leaves the select in Sentenca_SQL (empty when closed otherwise) and hands the item criteria to
// the gate control window.

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class TfrmPT_Controle_Portao;
namespace vx {
class DBDateEdit;
}

class TfrmProcura_PT_Controle_Portao : public QDialog {
public:
    explicit TfrmProcura_PT_Controle_Portao(TfrmPT_Controle_Portao *owner);

    QString Sentenca_SQL;

    QLineEdit *edtPlaca = nullptr, *edtSequencial = nullptr, *edtDescricao = nullptr;
    QComboBox *cbEntrada_Saida = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;

    void btnFiltrarClick();

private:
    TfrmPT_Controle_Portao *owner_;
};
