#pragma once
// "Processar Depreciação": asks the server to compute the depreciations of one open month of an
// open year after 2012, for all the current company's assets or for the one of a plate.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmAF_Processar_Depreciacao : public QDialog {
public:
    explicit TfrmAF_Processar_Depreciacao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    QLineEdit *edtIdentificador = nullptr;
    QPushButton *btnProcessar = nullptr;

    void dblkpAnoChange();
    void edtIdentificadorExit();
    void btnProcessarClick();
};
