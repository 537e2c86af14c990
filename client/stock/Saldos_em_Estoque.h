#pragma once
// The stock balance request "retornar_saldos_em_estoque" of the stock module and its replies:
// the filter request built from a confirmed balance filter dialog, the direct request of an
// exact product, the one-lot request, the print request (a copy of a request with the print
// marker), and the readers of the reply tree, of the one-lot replies and of the print lists.
// Numbers go out in the general number form (decimal comma), flags as "-1"/"0". A reply that
// is empty, not XML or without the expected elements reads as no balances.

#include "platform/format/Decimal.h"

#include <QDomDocument>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TfrmProcura_Saldos_em_Estoque;

// ---- Requests ----

// What the filter request takes besides the dialog: the calling process and the lot typed in
// the dialog (the tree window's Serie_Lote / ID_Lote).
struct Origem_Filtro_Saldos {
    int Tipo_Processo_Chamado = 0;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
};
// The filter request from a dialog closed with "Filtrar", every element in its place.
QDomDocument Montar_Pedido_Filtro_Saldos(const TfrmProcura_Saldos_em_Estoque &Dialogo, const Origem_Filtro_Saldos &Origem);

// The request of the flat lot list: the dialog's company, user, group, balance bounds,
// dimensions, pickled or oiled, the lot asked for (Serie_Lote, ID_Lote of the list window),
// group and types, quality, lot description, days in stock and the reservation flag; no
// process, warehouses, owners nor "filtrar_todas_empresas".
QDomDocument Montar_Pedido_Lista_Saldos(const TfrmProcura_Saldos_em_Estoque &Dialogo, const QString &Serie_Lote, qint64 ID_Lote);

// The select of product ids sent as "sentencao_sql_produtos_filtrados": the typed description
// enters quoted (an inner quote doubled); ID_Tipo_Produto above 0 adds the type.
QString Montar_Sentenca_Produtos_Filtrados(int ID_Grupo_Produto, const QString &Descricao_Produto, int ID_Tipo_Produto);

// The suggested product of the direct request.
struct Produto_Saldos_Direto {
    int ID_Grupo_Produto = 0;
    int ID_Tipo_Produto = 0;
    vx::Decimal Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro;
    QString Decapado;
};
QDomDocument Montar_Pedido_Direto_Saldos(const Produto_Saldos_Direto &Produto, int Tipo_Processo_Chamado);

// The one-lot request: each sender names the elements it sends.
struct Pedido_Saldo_Lote {
    std::optional<int> ID_Empresa;      // the current company when not set
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    std::optional<int> ID_Entidade;     // left out when not set
    std::optional<int> ID_Almoxarifado; // left out when not set
    std::optional<int> ID_Terceiro;     // left out when not set
    vx::Decimal Saldo_Maior_Que = vx::Decimal::fromString(u"0.001");
};
QDomDocument Montar_Pedido_Saldo_Lote(const Pedido_Saldo_Lote &Pedido);

// A copy of Pedido with "retorno_para_impressao" S and, when not empty, the ticked lots
// ("A000012,B000345") appended; Pedido itself is not changed.
QDomDocument Montar_Pedido_Impressao_Saldos(const QDomDocument &Pedido, const QString &Lista_de_Lotes_Selecionados);

// The lot picked in the stock balance tree opened as lot picker by the process
// Tipo_Processo_Chamado (through the window registry, owned by Dono); nothing when the user
// picked no lot.
struct Lote_Escolhido_Saldos {
    int ID_Empresa = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    vx::Decimal Saldo_Lote, Qtde_Reservada;
};
std::optional<Lote_Escolhido_Saldos> Escolher_Lote_no_Saldo(QWidget *Dono, int Tipo_Processo_Chamado);

// Sends a request to the stock module; the reply text ("" when the server returned nothing).
QString Enviar_Pedido_Saldos(const QDomDocument &Pedido);

// ---- Readers ----

// A quantity of a reply: decimal comma; empty or not a number reads as 0.
vx::Decimal Ler_Quantidade_Saldo(const QString &Texto);

// The first lot of a one-lot reply: its balance and reserved quantity (0 when none).
struct Saldo_do_Lote {
    vx::Decimal Saldo_Lote;
    vx::Decimal Qtde_Reservada;
};
Saldo_do_Lote Ler_Saldo_Lote(const QString &Resposta);
// The available quantity of one lot position (its balance less its reserved quantity), as the
// stock module reports it for a balance between 0,001 and 9999,999: 0 when the reply is empty
// or lacks either quantity. Reservations and stock movement requests check quantities with it.
vx::Decimal Retornar_Saldo_Disponivel_Lote(int ID_Empresa, int ID_Entidade, const QString &Serie_Lote, qint64 ID_Lote,
                                           int ID_Almoxarifado, qint64 ID_Terceiro);
// How many warehouses hold the lot (its "almoxarifado" elements).
int Contar_Almoxarifados_Saldo(const QString &Resposta);

struct Saldo_Comprimento {
    QString Lote_Comprimento; // millimetres, as received
    QString Unidade_Comprimento;
    vx::Decimal Saldo_Comprimento;
};
struct Saldo_Lote_Arvore {
    QString Serie_Lote;
    QString ID_Lote;
    vx::Decimal Saldo_Lote, Qtde_Reservada_Lote;
    QString ID_Qualid_Material, Dias_no_Estoque, Descricao_Lote, Material_de_Terceiro, Fornecedor;
    int Inspecao_Pendente = 0; // 0 when the element is absent
    std::vector<Saldo_Comprimento> Comprimentos;
};
struct Saldo_Produto {
    QString ID_Produto, Descricao_Produto, Unidade_Produto;
    vx::Decimal Saldo_Produto, Qtde_Reservada_Produto;
    std::vector<Saldo_Lote_Arvore> Lotes;
};
struct Saldo_Terceiro {
    QString ID_Terceiro, Razao_Social_Terceiro;
    vx::Decimal Saldo_Terceiro, Qtde_Reservada_Terceiro;
    std::vector<Saldo_Produto> Produtos;
};
struct Saldo_Almoxarifado {
    QString ID_Almoxarifado, Nome_Almoxarifado, Unidade_Almoxarifado;
    vx::Decimal Saldo_Almoxarifado, Qtde_Reservada_Almoxarifado;
    std::vector<Saldo_Terceiro> Terceiros;
};
// The reply tree in document order.
std::vector<Saldo_Almoxarifado> Ler_Arvore_Saldos(const QString &Resposta);

// The reply tree read while its text arrives (a large reply comes in pieces), each node handed
// out once it is known: a warehouse and an owner once their id and name came (their balances
// and the warehouse's unit may follow their last child, and come with their closing), a
// product whole with its lots. Children are read as Ler_Arvore_Saldos reads them.
class Leitor_Arvore_Saldos {
public:
    struct Eventos {
        std::function<void(const Saldo_Almoxarifado &)> Almoxarifado_Aberto;
        std::function<void(const Saldo_Terceiro &)> Terceiro_Aberto;
        std::function<void(Saldo_Produto &&)> Produto;
        std::function<void(const Saldo_Terceiro &)> Terceiro_Fechado;         // its products not kept
        std::function<void(const Saldo_Almoxarifado &)> Almoxarifado_Fechado; // its owners not kept
    };
    explicit Leitor_Arvore_Saldos(Eventos Eventos_do_Leitor);
    ~Leitor_Arvore_Saldos();
    // Reads the next piece of the text; false once the text is not XML.
    bool Ler(const QString &Pedaco);
    // The text has ended: whether it was one whole XML document.
    bool Terminar();

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

// The print lists.
struct Lote_Impressao {
    QString Descricao_Lote, Data_Entrada_Lote, Dias_no_Estoque;
    vx::Decimal Quantidade_Lote, Quantidade_Reservada;
    QString Descricao_Tipo_Produto, Nome_Terceiro, Nome_Almoxarifado, Fornecedor, Lote_Reserva, Descricao_Localizacao,
        Observacao_Lote, Numero_Lote_Fornecedor;
};
struct Produto_Impressao {
    QString Descricao_Produto;
    vx::Decimal Saldo_Atual_Produto, Quantidade_Reservada;
    QString Nome_Almoxarifado, Nome_Terceiro;
};
std::vector<Lote_Impressao> Ler_Lotes_Impressao(const QString &Resposta);
std::vector<Produto_Impressao> Ler_Produtos_Impressao(const QString &Resposta);
