#pragma once
// Business rules shared by the stock, sales, production, expedition, invoicing, quality,
// management and fixed-asset windows: the normal form of a lot number, product
// descriptions and dimension checks by product subgroup, theoretical weights, what a
// sales-order delivery already has programmed, the SQL of its delivery position and
// lengths, equivalent payment conditions, the rest-day factor of commissions and fixed-asset
// balances. Stateless; the current company is frmMain->Empresa_Atual. Measures are in mm.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class QWidget;

// Normalises Lote to its series (A-Z or 1-9) followed by the number with at least six
// digits ("a123" -> "A000123"); false, with Lote unchanged, for anything else. Numero and
// Serie are set as far as they could be read (0 and empty otherwise).
bool Validar_Numero_de_Lote(QString &Lote, qint64 &Numero, QString &Serie);

// The description of a product from its dimensions, by subgroup, e.g.
// "CHAPA 03,00 x 1200 x 3000 SAE 1020"; Material_Decapado "S" appends " DO".
QString Montar_Descricao_Produto(int ID_SubGrupo_Produto, const QString &Descricao_Qualidade,
                                 const QString &Descricao_Resu_Tipo_Produto, const vx::Decimal &Espessura,
                                 const vx::Decimal &Largura, const vx::Decimal &Comprimento, const vx::Decimal &Base,
                                 const vx::Decimal &Aba, const vx::Decimal &Abinha, const vx::Decimal &Diametro,
                                 const QString &Material_Decapado, bool Incluir_Tipo);
// The description of the product of a lot of the current company (Lote: series character
// and number) by the lot's dimensions; empty when the lot does not exist.
QString Montar_Descricao_Produto_do_Lote(const QString &Lote);

// An error message when the dimensions do not suit the product type (ID_Tipo_Produto when
// above 0, else the type of ID_Produto); empty when they do.
QString Validar_Medidas_do_Produto(int ID_Produto, int ID_Tipo_Produto, const vx::Decimal &Espessura,
                                   const vx::Decimal &Largura, const vx::Decimal &Comprimento, const vx::Decimal &Base,
                                   const vx::Decimal &Aba, const vx::Decimal &Abinha, const vx::Decimal &Diametro);

// Kilograms: aluminium (group 12) 2.72 kg/dm³, steel 7.85.
vx::Decimal Calcular_Peso_Teorico_Peca(int ID_Grupo_Produto, const vx::Decimal &Espessura, const vx::Decimal &Largura,
                                       const vx::Decimal &Comprimento);

// The quantity of a delivery already in production, separation, reserved and served.
vx::Decimal Retornar_Quantidade_Programada_Item_PV(int ID_Pedido_Venda, int ID_Pedido_Venda_Item,
                                                   const QDate &Data_Entrega_Item_PV);
// The notice TfrmAviso_Qtde_Programada_Separada_e_Pronta (opened by name over Dono) that a
// delivery would be programmed beyond its ordered quantity: whether the user confirmed it.
bool Confirmar_Qtde_Programada_Acima_do_Pedido(QWidget *Dono, int ID_Pedido_Venda, int ID_Pedido_Venda_Item,
                                               const QDateTime &Data_Entrega_Item_PV, const vx::Decimal &Quantidade_Solicitada,
                                               const vx::Decimal &Qtde_Programada, const vx::Decimal &Qtde_Item_Entrega_PV);

// SQL texts the caller opens. The delivery position gives, per production destination,
// separation item, ready lot and loading: Numero_de_Lote, Quantidade, Posicao,
// Status_Posicao, Data_para_Entrega, Data_Inclusao, ID_Ordem_Producao,
// ID_Ordem_Producao_Proc, Descricao_Lote, Qtde_Pecas_Liberada, Data_Material_Pronto and
// Localizacao.
QString Montar_SQL_Posicao_de_Entrega(int ID_Empresa, int ID_Pedido_Venda, int ID_Pedido_Venda_Item,
                                      const QDate &Data_Entrega);
QString Montar_SQL_Comprimentos_Item_PV(int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QDate &Data_Entrega);
QString Montar_SQL_Condicao_Pagamento_Equivalente(int ID_Condicao_Pagamento, int ID_Empresa);

// (Sundays + company holidays) / the other days of the commission period, which runs from
// the 26th of the month before Mes to the 25th of Mes.
vx::Decimal Calcular_Fator_DSR(int Mes, int Ano, int ID_Empresa);

vx::Decimal Calcular_Saldo_Ativo_Fixo(int ID_Ativo_Fixo);    // entries minus exits
vx::Decimal Calcular_Entradas_Ativo_Fixo(int ID_Ativo_Fixo);
// The sum of the asset's movements of the types listed ("1, 5, 10, 8"), 0 when none.
vx::Decimal Somar_Movimentos_Ativo_Fixo(int ID_Ativo_Fixo, const char *Tipos);
