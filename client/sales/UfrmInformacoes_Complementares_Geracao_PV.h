#pragma once
// "Informações Complementares Geração do Pedido de Venda": the order type, the party that
// receives the goods, another company of the group that bills (behaviour 80), the customer's
// purchase order and the sales destination of the order a quotation becomes. Opened by name
// with its five fields set as properties; "OK" accepts and leaves them as properties. Closed
// by its close box it is rejected, and the caller makes no order.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmInformacoes_Complementares_Geracao_PV : public QDialog {
public:
    explicit TfrmInformacoes_Complementares_Geracao_PV(QWidget *owner = nullptr);

    int ID_Tipo_Pedido_Venda = 0;
    QString Pedido_Compra_Cliente;
    int ID_Terceiro_Entrega = 0;
    int ID_Empresa_Fat_Transferencia = 0;
    int ID_Destino_Venda = 0;

    vx::ClientDataSet cdsPG_Destino_Venda{QStringLiteral("cdsPG_Destino_Venda")};
    QLineEdit *edtTipo_Pedido = nullptr, *edtCliente_Entrega = nullptr, *edtEmpresa_Fat_Transferencia = nullptr,
              *edtPedido_Compra_Cliente = nullptr;
    QToolButton *btnTipo_Pedido = nullptr, *btnProcurar_Cliente_Entrega = nullptr, *btnEmpresa_Fat_Transferencia = nullptr;
    QComboBox *dblkpID_Destino_Venda = nullptr;
    QPushButton *btnGerar_Pedido_Venda = nullptr;

    void FormShow();
    void btnTipo_PedidoClick();
    void btnProcurar_Cliente_EntregaClick();
    void btnEmpresa_Fat_TransferenciaClick();
    void dblkpID_Destino_VendaChange();
    void edtPedido_Compra_ClienteExit();
    void btnGerar_Pedido_VendaClick();
    QString Montar_SQL_Tipos_de_Pedido() const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    bool shown_ = false;
};
