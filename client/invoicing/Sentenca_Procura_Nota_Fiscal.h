#pragma once
// The selects of the invoice search, built from its criteria: the filter mode's select of
// invoices and the tree mode's select of the issued invoices' items. The search window and the
// benchmark of the daily searches build them here, so both send the same text.

#include <QDate>
#include <QString>

#include <optional>

struct Criterios_Procura_NF {
    QDate Data_Inicial, Data_Final;         // null: not given
    int Terceiro = 0;                       // above 0: the invoice's third party
    int ID_Serie = 0, Numero = 0;           // above 0
    std::optional<int> Status_Faturamento;
    int Carregamento = 0;                   // above 0
    QString Codigo_Material_Cliente;        // contained in an item's order item code (trimmed)
    QString Pedido_Compra_Cliente;          // contained in an item's order purchase order (trimmed)
    int Pedido_Venda = 0;                   // above 0: an item of that sales order
    std::optional<int> Entrada_Saida;       // an item of that type
    QString Entrada_Saida_Selecionados;     // else an item of one of these types ("1,2")
    std::optional<QString> Nota_Fiscal_de_Entrada; // else "S" / "N" when set
};

// The conditions, each beginning with " and ", in the search's order.
QString Condicoes_Procura_NF(const Criterios_Procura_NF &Criterios);

// "Select A.*  From FA_Nota_Fiscal A  Where (A.ID_Empresa = <Empresas>)" and the conditions;
// Empresas is the company, or the company " or A.ID_Empresa  = " the linked one.
QString Sentenca_Filtro_NF(const QString &Empresas, const Criterios_Procura_NF &Criterios);

// The items of the issued invoices (status 2 and 3) of the company and its linked company
// (PG_Parametro.ID_Empresa_51) with the conditions, by series, invoice and item. The invoices
// of a sales order and of a customer material code are joined (one look-up of the order's
// items, of the codes' items) instead of asked one by one.
QString Sentenca_Arvore_NF(int Empresa, const Criterios_Procura_NF &Criterios);
