/*
 * Holds the checks and small actions that surround one lot reservation. Reserva_da_Linha turns the
 * dataset's current row into a plain TReserva_Entrega_Lote, and most routines work from that copy,
 * building SQL conditions from it or passing its keys to shared checks. The refusal routines
 * return the message to show, and an empty text means that nothing stands in the way. Several
 * queries use the session's company from frmMain instead of the one in the reservation, so frmMain
 * must exist before they are called.
 */
#include "client/stock/Reserva_Entrega_Lote.h"

#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Certificado_Lote.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kAlmoxarifados_Reservaveis[] = {1, 3, 4, 8, 9, 10};

// Null reads as 0, so a reservation can be built from a row that is still incomplete.
qint64 reservaEntregaInteiro(const vx::ClientDataSet &ds, const char *nome)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(nome));
    return f->isNull() ? 0 : f->asInteger();
}

// Expects a sentence that selects one count. Both "0" and a blank answer give false, so a select
// that brings nothing back reads as no match.
bool reservaEntregaContagem(const QString &sentenca)
{
    const QString n = Select_Generico_Valor_SVD(sentenca).trimmed();
    return !n.isEmpty() && n != QLatin1String("0");
}

// The three columns that identify a lot, under the alias the caller's sentence uses: alias "L"
// gives "L.ID_Empresa = ... and L.Serie_Lote = ... and L.ID_Lote = ...".
QString reservaEntregaLote(const TReserva_Entrega_Lote &r, const QString &alias)
{
    return QStringLiteral("%1.ID_Empresa = %2 and %1.Serie_Lote = %3 and %1.ID_Lote = %4")
        .arg(alias, vx::sqlNumber(r.ID_Empresa), vx::sqlText(r.Serie_Lote), vx::sqlNumber(r.ID_Lote));
}

// A missing delivery date is compared as 1 January 1900, which keeps the condition valid SQL.
QString reservaEntregaData(const TReserva_Entrega_Lote &r)
{
    return r.Data_Entrega_Item_PV.isValid() ? vx::sqlDate(r.Data_Entrega_Item_PV) : QStringLiteral("'19000101'");
}

} // namespace

// The dataset must be open and on a row. The series is trimmed here because it later goes into SQL
// comparisons and into the label window as it stands.
TReserva_Entrega_Lote Reserva_da_Linha(const vx::ClientDataSet &Reservas)
{
    TReserva_Entrega_Lote r;
    r.ID_Empresa = int(reservaEntregaInteiro(Reservas, "ID_Empresa"));
    r.ID_Pedido_Venda = int(reservaEntregaInteiro(Reservas, "ID_Pedido_Venda"));
    r.ID_Pedido_Venda_Item = int(reservaEntregaInteiro(Reservas, "ID_Pedido_Venda_Item"));
    const vx::Field *entrega = Reservas.fieldByName(QStringLiteral("Data_Entrega_Item_PV"));
    r.Data_Entrega_Item_PV = entrega->isNull() ? QDate() : entrega->asDateTime().date();
    r.Serie_Lote = Reservas.fieldByName(QStringLiteral("Serie_Lote"))->asString().trimmed();
    r.ID_Lote = reservaEntregaInteiro(Reservas, "ID_Lote");
    r.ID_Almoxarifado = int(reservaEntregaInteiro(Reservas, "ID_Almoxarifado"));
    r.ID_Terceiro = reservaEntregaInteiro(Reservas, "ID_Terceiro");
    return r;
}

// Owner, warehouse, unit and customer come from subselects and not from joins, so a missing one
// leaves its text blank without losing the lot's row. The selected columns must stay in the order
// of TLote_da_Reserva's members, since they are copied by position.
std::optional<TLote_da_Reserva> Ler_Lote_da_Reserva(const TReserva_Entrega_Lote &Reserva)
{
    // All five texts go into a single arg call, which replaces the markers in one pass; a percent
    // sign inside the lot's series is then not mistaken for another marker.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SVD(
        QStringLiteral("Select %1, L.Descricao_Lote,"
                       " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = %2),"
                       " (Select A.Nome_Almoxarifado From PG_Almoxarifado A Where A.ID_Almoxarifado = %3),"
                       " (Select P.Codigo_Unidade From CE_Produto P Where P.ID_Produto = L.ID_Produto and P.ID_Empresa = L.ID_Empresa),"
                       " (Select C.Razao_Social From VD_Pedido V, PG_Terceiro C Where V.ID_Pedido_Venda = %4"
                       " and C.ID_Terceiro = V.ID_Terceiro)"
                       "  From CE_Lote L  Where %5")
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("L.Serie_Lote"), QStringLiteral("L.ID_Lote")),
                 vx::sqlNumber(Reserva.ID_Terceiro), vx::sqlNumber(Reserva.ID_Almoxarifado), vx::sqlNumber(Reserva.ID_Pedido_Venda),
                 reservaEntregaLote(Reserva, QStringLiteral("L"))));
    // Fewer than six columns means that no row came back.
    if (l.size() < 6)
        return std::nullopt;
    return TLote_da_Reserva{l.at(0).trimmed(), l.at(1).trimmed(), l.at(2).trimmed(), l.at(3).trimmed(), l.at(4).trimmed(), l.at(5).trimmed()};
}

// Matches the whole reservation key, delivery date, warehouse and owner included, so another
// reservation of the same lot does not count. Both levels must be open: the item in status 1 and
// its order in status 1 or 2.
bool Verificar_Reserva_em_Separacao(const TReserva_Entrega_Lote &Reserva)
{
    return reservaEntregaContagem(
        QStringLiteral("Select Count(*)  From PR_Ordem_Separacao_Item I, PR_Ordem_Separacao O"
                       "  Where I.ID_Empresa = %1 and I.ID_Pedido_Venda = %2 and I.ID_Pedido_Venda_Item = %3"
                       " and I.Data_Entrega_Item_PV = %4 and I.Serie_Lote = %5 and I.ID_Lote = %6 and I.ID_Almoxarifado = %7"
                       " and I.ID_Terceiro = %8 and I.ID_Status_OS_Item = 1 and O.ID_Ordem_Separacao = I.ID_Ordem_Separacao"
                       " and O.ID_Status_Ordem_Separacao In (1, 2)")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Reserva.ID_Pedido_Venda), vx::sqlNumber(Reserva.ID_Pedido_Venda_Item),
                 reservaEntregaData(Reserva), vx::sqlText(Reserva.Serie_Lote), vx::sqlNumber(Reserva.ID_Lote),
                 vx::sqlNumber(Reserva.ID_Almoxarifado), vx::sqlNumber(Reserva.ID_Terceiro)));
}

// A closed or empty dataset gives no refusal, as there is no row to protect. Separation is tested
// first, so its message wins when both reasons apply.
QString Recusa_Alteracao_Reserva(const vx::ClientDataSet &Reservas)
{
    if (!Reservas.active() || Reservas.isEmpty())
        return {};
    if (Verificar_Reserva_em_Separacao(Reserva_da_Linha(Reservas)))
        return QStringLiteral("Reserva alocada em processo de separação não pode ser alterada!");
    if (Reservas.fieldByName(QStringLiteral("Reserva_Ativa"))->asString().trimmed() == QLatin1String("S")
        && Reservas.fieldByName(QStringLiteral("Reserva_Confirm"))->asString().trimmed() == QLatin1String("S"))
        return QStringLiteral("Impossível alterar reserva de materiais prontos! Efetue o cancelamento da ordem de expedição");
    return {};
}

// An expedition in status 1 or 4 is enough by itself. One in status 2 counts only through a
// loading item in status 1 whose loading is in neither status 4 nor 5; with its only loading in
// status 5, the result is false.
bool Verificar_Lote_Vinculado_a_Expedicao(const TReserva_Entrega_Lote &Reserva)
{
    return reservaEntregaContagem(
        QStringLiteral("Select Count(*)  From PR_Expedicao X  Where X.ID_Empresa = %1 and X.Serie_Lote = %2 and X.ID_Lote = %3"
                       " and X.ID_Pedido_Venda = %4 and X.ID_Pedido_Venda_Item = %5 and X.Data_Entrega_Item_PV = %6"
                       " and (X.ID_Status_Expedicao In (1, 4) or (X.ID_Status_Expedicao = 2 and Exists (Select 1"
                       "  From FA_Carregamento_Item CI, FA_Carregamento C  Where CI.ID_Expedicao = X.ID_Expedicao"
                       " and CI.ID_Status_Carregamento_Item = 1 and C.ID_Carregamento = CI.ID_Carregamento"
                       " and C.ID_Status_Carregamento Not In (4, 5))))")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Reserva.Serie_Lote), vx::sqlNumber(Reserva.ID_Lote),
                 vx::sqlNumber(Reserva.ID_Pedido_Venda), vx::sqlNumber(Reserva.ID_Pedido_Venda_Item), reservaEntregaData(Reserva)));
}

bool Almoxarifado_Permite_Reserva(int ID_Almoxarifado)
{
    return std::find(std::begin(kAlmoxarifados_Reservaveis), std::end(kAlmoxarifados_Reservaveis), ID_Almoxarifado)
           != std::end(kAlmoxarifados_Reservaveis);
}

// Import rules come first and apply only to interstate orders: the order and the lot must both be
// imported or both not. Ownership follows, for every order. For example, a lot owned by third
// party 25 on a processing order of customer 30 gets Nao_Pertence_ao_Cliente; the same lot on an
// ordinary order gets Exige_Beneficiamento before its owner is even read.
QString Verificar_Lote_para_Pedido(const TReserva_Entrega_Lote &Reserva, bool Beneficiamento, qint64 ID_Cliente,
                                   const TTextos_Propriedade_Lote &Textos)
{
    const int lote = int(Reserva.ID_Lote);
    if (Verificar_Pedido_Venda_Interestadual(Reserva.ID_Pedido_Venda)) {
        const bool loteImportado = Verificar_Lote_Material_Importado(Reserva.ID_Empresa, Reserva.Serie_Lote, lote);
        if (Verificar_Pedido_Venda_Material_Importado(Reserva.ID_Pedido_Venda)) {
            if (!loteImportado)
                return QStringLiteral("Para o PV selecionado é obrigatória a seleção de somente Lotes de Material Importado!!!");
        } else if (loteImportado) {
            return QStringLiteral("O PV selecionado não pode conter Lotes de Material Importado!!!");
        }
    }
    const bool loteDaEmpresa = Verificar_Lote_Pertence_Empresa(Reserva.ID_Empresa, Reserva.Serie_Lote, lote);
    if (!loteDaEmpresa && !Beneficiamento)
        return Textos.Exige_Beneficiamento;
    // Only processing orders get this far with a foreign lot, so the owner must now be the order's
    // customer. A null or blank owner becomes 0 and matches no customer with a nonzero code.
    if (!loteDaEmpresa) {
        const qint64 proprietario =
            Select_Generico_Valor_SVD(QStringLiteral("Select IsNull(L.Proprietario_Lote, 0)  From CE_Lote L  Where ")
                                      + reservaEntregaLote(Reserva, QStringLiteral("L")))
                .trimmed()
                .toLongLong();
        if (proprietario != ID_Cliente)
            return Textos.Nao_Pertence_ao_Cliente;
    }
    if (loteDaEmpresa && Beneficiamento)
        return Textos.Pertence_a_Empresa;
    return {};
}

// Asks the same group question twice, first through the lot's product and then through the order
// item's; the lot's message is returned when both are by-products.
QString Verificar_Sub_Produto_Reserva(const TReserva_Entrega_Lote &Reserva)
{
    // The shared end of both sentences; its marker takes the alias that carries ID_Produto, "L"
    // for the lot and "I" for the order item.
    const QString grupo6 = QStringLiteral(" and B.ID_Produto = %1.ID_Produto and C.ID_Tipo_Produto = B.ID_Tipo_Produto and C.ID_Grupo_Produto = 6");
    if (reservaEntregaContagem(QStringLiteral("Select Count(*)  From CE_Lote L, CE_Produto B, CE_Tipo_Produto C  Where ")
                               + reservaEntregaLote(Reserva, QStringLiteral("L")) + grupo6.arg(QStringLiteral("L"))))
        return QStringLiteral("O Sistema não permite que sejam efetuadas reservas em Lotes de Sub-Produto!");
    if (reservaEntregaContagem(QStringLiteral("Select Count(*)  From VD_Pedido_Item I, CE_Produto B, CE_Tipo_Produto C"
                                              "  Where I.ID_Empresa = %1 and I.ID_Pedido_Venda = %2 and I.ID_Pedido_Venda_Item = %3")
                                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Reserva.ID_Pedido_Venda),
                                        vx::sqlNumber(Reserva.ID_Pedido_Venda_Item))
                               + grupo6.arg(QStringLiteral("I"))))
        return QStringLiteral("O Sistema não permite que sejam efetuadas reservas de Lotes em Itens de Pedidos de Venda de Sub-Produtos!");
    return {};
}

// An inactive reservation passes without the parameter being read. The answer is trimmed so that a
// text of blanks counts as passing.
QString Verificar_Certificado_Reserva(const TReserva_Entrega_Lote &Reserva, bool Ativa)
{
    if (!Ativa || !Verificar_Travar_Programacao_Tolerancia())
        return {};
    return Validar_Certificado_Qualidade_do_Lote(Reserva.ID_Pedido_Venda, Reserva.ID_Pedido_Venda_Item, Reserva.Serie_Lote,
                                                 int(Reserva.ID_Lote))
        .trimmed();
}

bool Quantidade_Reserva_Valida(const vx::Decimal &Quantidade, const vx::Decimal &Livre, const vx::Decimal &Anterior)
{
    const vx::Decimal q = Quantidade.round(3);
    return q > vx::Decimal() && q <= Livre.round(3) + Anterior.round(3);
}

// Sends a request to the server at each call. Where the row already holds a quantity, pass that as
// Anterior to Quantidade_Reserva_Valida along with this result.
vx::Decimal Saldo_Livre_da_Reserva(const TReserva_Entrega_Lote &Reserva)
{
    return Retornar_Saldo_Disponivel_Lote(frmMain->Empresa_Atual, frmMain->Entidade_Atual, Reserva.Serie_Lote, Reserva.ID_Lote,
                                          Reserva.ID_Almoxarifado, Reserva.ID_Terceiro);
}

// Works on the current row and changes only its two stamp fields. Calling it again in the same
// state returns Mantido, so the first date and user survive repeated calls.
TCarimbo_Desativacao Carimbar_Desativacao_Reserva(vx::ClientDataSet &Reservas)
{
    const bool inativa = Reservas.fieldByName(QStringLiteral("Reserva_Ativa"))->asString().trimmed() == QLatin1String("N");
    vx::Field *data = Reservas.fieldByName(QStringLiteral("Data_Desativacao_Reserva"));
    vx::Field *responsavel = Reservas.fieldByName(QStringLiteral("ID_Resp_Desativacao_Reserva"));
    // The responsible user alone decides whether a stamp exists; the date is not consulted, so the
    // two fields must be written and cleared together.
    const bool carimbada = !responsavel->isNull();
    if (inativa && !carimbada) {
        data->setAsDateTime(Agora_em_Segundos());
        responsavel->setAsInteger(frmMain->Entidade_Atual);
        return TCarimbo_Desativacao::Gravado;
    }
    if (!inativa && carimbada) {
        data->clear();
        responsavel->clear();
        return TCarimbo_Desativacao::Limpo;
    }
    return TCarimbo_Desativacao::Mantido;
}

// The label window is opened by its registered name and gets the reservation as dynamic
// properties, so these names are the contract between the two. The delivery date travels as a date
// and time at midnight.
void Imprimir_Etiqueta_Reserva(QWidget *Dono, const TReserva_Entrega_Lote &Reserva)
{
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), Dono, [&](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Pedido_Venda", Reserva.ID_Pedido_Venda);
        w.setProperty("ID_Pedido_Venda_Item", Reserva.ID_Pedido_Venda_Item);
        w.setProperty("Data_Entrega_Item_PV", QDateTime(Reserva.Data_Entrega_Item_PV, QTime(0, 0)));
        w.setProperty("Serie_Lote", Reserva.Serie_Lote);
        w.setProperty("ID_Lote", Reserva.ID_Lote);
        w.setProperty("ID_Almoxarifado", Reserva.ID_Almoxarifado);
        w.setProperty("ID_Terceiro", Reserva.ID_Terceiro);
    });
}

void Imprimir_Etiqueta_Reserva_Atual(QWidget *Dono, const vx::ClientDataSet &Reservas)
{
    // Leaves silently during an edit, when the row on screen may differ from what is stored, and
    // with a closed dataset, whose fields must not be read below.
    if (Reservas.isEditing() || !Reservas.active())
        return;
    if (Reservas.isEmpty() || Reservas.fieldByName(QStringLiteral("Reserva_Ativa"))->asString().trimmed() == QLatin1String("N")) {
        vx::information(QStringLiteral("Não existe reserva ativa para impressão da etiqueta de cliente!"));
        return;
    }
    Imprimir_Etiqueta_Reserva(Dono, Reserva_da_Linha(Reservas));
}
