#pragma once
// "Procura de Carregamento": the filter of the truck loading window. The user gives a loading
// number, a lot, a sales order (and item), a status, a third party and/or three date ranges;
// "Filtrar" leaves in Sentenca_SQL the select of the company's loadings with those conditions
// (empty when the dialog is closed without filtering). Number, lot, order and third party are
// met through an item of the loading and its expedition.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_FA_Carregamento : public QDialog {
public:
    explicit TfrmProcura_FA_Carregamento(QWidget *owner = nullptr);

    // ---- Output (also as properties of the same names) ----
    QString Sentenca_SQL;
    qint64 ID_Lote = 0;
    QString Serie_Lote;
    qint64 ID_Terceiro = 0;

    vx::ClientDataSet cdsFA_Status_Carregamento{QStringLiteral("cdsFA_Status_Carregamento")};

    QLineEdit *edtCarregamento = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtPedido_Venda = nullptr;
    QLineEdit *edtPedido_Venda_Item = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Carregamento = nullptr;
    QLineEdit *edtCliente = nullptr;
    QPushButton *btnProcura_Cliente = nullptr;
    vx::DBDateEdit *dtpEntrega_Inicial = nullptr;
    vx::DBDateEdit *dtpEntrega_Final = nullptr;
    vx::DBDateEdit *dtpInclusao_Inicial = nullptr;
    vx::DBDateEdit *dtpInclusao_Final = nullptr;
    vx::DBDateEdit *dtpConclusao_Inicial = nullptr;
    vx::DBDateEdit *dtpConclusao_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_ClienteClick();
    void btnFiltrarClick();
    // Normalises the typed lot into ID_Lote/Serie_Lote and shows it normalised.
    void Normalizar_Lote();

private:
    void Publicar();
};
