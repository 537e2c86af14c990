#pragma once
// Records the invoicing windows hand each other.

#include <QtGlobal>

// The keys of one invoice group of a truck loading: the loaded sales-order items that go onto
// one invoice. Returned by the loading picker and sent with the invoice generation.
struct TGrupo_Carregamento {
    qint32 ID_Cliente = 0; // 0: no group
    qint32 ID_Cliente_Entrega = 0;
    qint32 ID_Condicao_Pagamento = 0;
    qint32 ID_Tipo_Pedido_Venda = 0;
    qint32 ID_Responsavel_Frete = 0;
    qint32 ID_Tipo_Distribuicao = 0;
    qint32 ID_Troca = 0;
    qint32 ID_Representante = 0;
    qint32 ID_PT_Entrada_Saida = 0;
    qint32 ID_Transportadora = 0;
    qint32 ID_Cliente_PV = 0;
    qint32 ID_Entrada_Saida = 0;

    bool operator==(const TGrupo_Carregamento &) const = default;
};

// One invoice item.
struct TkeyNota_Fiscal_Item {
    int ID_Serie = 0;
    int ID_Nota_Fiscal = 0;
    int ID_Nota_Fiscal_Item = 0;

    bool operator==(const TkeyNota_Fiscal_Item &) const = default;
};
