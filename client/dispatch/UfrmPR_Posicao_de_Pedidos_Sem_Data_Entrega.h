#pragma once
// "Posição de P.V. (Entrega Não Confirmada)": the open deliveries of approved sales orders whose
// date is not confirmed, for production planning to follow up and give a situation text; a list
// on the base window (only the grid page), with its filter dialog and print.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QAction;
class QLineEdit;
namespace vx {
class DBDateEdit;
}

// The order, item and delivery columns the list and its filter select.
QString Sentenca_PV_Sem_Data_Entrega(int Empresa);
// "000123/02": the order padded to 6 digits and the item to 2.
QString Numero_Pedido_Item(qint64 Pedido, qint64 Item);
// The list's order clause.
QString Ordem_PV_Sem_Data_Entrega();

class TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega : public QDialog {
public:
    explicit TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega(QWidget *owner = nullptr);

    QString sSQL; // the complete select built by "Filtrar"; empty when closed otherwise
    int ID_Terceiro = 0;

    QLineEdit *edtCliente = nullptr, *edtNumero_Pedido = nullptr, *edtSituacao = nullptr;
    QToolButton *btnCliente = nullptr;
    vx::DBDateEdit *dtpEntrega_Inicial = nullptr, *dtpEntrega_Final = nullptr, *dtpAprovacao_Inicial = nullptr,
                   *dtpAprovacao_Final = nullptr;

    void btnClienteClick();
    void btnFiltrarClick();
};

class TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega(QWidget *owner = nullptr);

    vx::ClientDataSet cdsVD_Pedido{QStringLiteral("cdsVD_Pedido")};
    QToolButton *btnReservas = nullptr, *btnSaldos = nullptr;
    QAction *mnModificar_Situacao = nullptr;

    void FormCreate() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;
    void DBGPadraoDblClick() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnReservasClick();
    void btnSaldosClick();
    void mnModificar_SituacaoClick();

private:
    bool Tem_Linha() const;
    void Recarregar();
};
