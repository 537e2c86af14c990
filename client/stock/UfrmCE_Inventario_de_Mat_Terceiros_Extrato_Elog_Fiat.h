#pragma once
// "Extrato E-Log Fiat": for a period of invoice dates, the billed outputs of the material the
// customer owns (parts cut from its lots, and scrap of its material billed back to it) written
// as the extract file of its logistics operator (Extrato_Elog_Fiat.h) in a chosen folder.

#include "client/stock/Extrato_Elog_Fiat.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
} // namespace vx

class TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat : public QDialog {
public:
    explicit TfrmCE_Inventario_de_Mat_Terceiros_Extrato_Elog_Fiat(QWidget *owner = nullptr);

    QString Nome_Arquivo;
    int Numero_de_Registros_Extrato = 0;

    vx::ClientDataSet cdsRegistros{QStringLiteral("cdsRegistros")};

    vx::DBDateEdit *edtEmissao_Inicial = nullptr;
    vx::DBDateEdit *edtEmissao_Final = nullptr;
    QLineEdit *direditPath_Arquivo = nullptr; // the folder, chosen through its dialog only
    QToolButton *btnPath_Arquivo = nullptr;
    QPushButton *btnGerar_Arquivo = nullptr;

    void btnPath_ArquivoClick();
    void btnGerar_ArquivoClick();

    // The union of the billed items of lots cut from the customer's material and the scrap
    // movements billed to it, for the period.
    QString Montar_Selecao() const;
};
