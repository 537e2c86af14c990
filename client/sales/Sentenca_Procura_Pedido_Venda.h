#pragma once
// The select of the sales order search (every column of the orders, or the tree's columns with
// the customer), shared by the search window and the benchmark of the daily searches; the
// caller appends its conditions and then Ordem_Procura_Pedido_Venda.

#include <QString>

QString Sentenca_Procura_Pedido_Venda(int Empresa, bool Todos_Campos);
QString Ordem_Procura_Pedido_Venda();
