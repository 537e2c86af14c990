#pragma once
// The order portfolio's list: the filter's rows (a copy of its cursor) in a grid on the form
// page, one row per open delivery. It changes nothing: only printing, the price changes of
// the current item ("Alterações de Preço", also a double click) and the delivery position of
// the current delivery ("Detalhamento da Posição de Entrega") are offered.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QToolButton;
namespace vx {
class DBGrid;
}

class TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid(QWidget *owner = nullptr);

    // Takes a copy of the filter's cursor (same rows, same order).
    void Exibir_Carteira(vx::ClientDataSet &Carteira);

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega{QStringLiteral("cdsVD_Pedido_Item_Entrega")};
    vx::DBGrid *DBGCarteira = nullptr;
    QToolButton *btnAlteracoes_de_Preco = nullptr;
    QToolButton *btnDetalhamento_Posicao_Entrega = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void btnImprimirClick() override;
    void btnAlteracoes_de_PrecoClick();
    void btnDetalhamento_Posicao_EntregaClick();

private:
    void Abrir_Alteracoes_de_Preco();
};
