// Lot reservations of sales order deliveries (VD_Pedido_Item_Entrega_Reserva): the list
// provider of the reservation grid and of the reserved-lots query, and the rules every apply of
// the reservation window obeys — a reservation is written by a holder of behaviour 38 or by
// the issuer of a not finalised order (status 1), deleted only while the order is in status 1
// or by a holder of behaviour 109, and the active reservations of a lot position never come
// to exceed its balance (the window checks the free balance first, but nothing holds the lot
// between that check and the save).

#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <algorithm>
#include <iterator>

namespace vx::server {

namespace {

const QString kReservaSemPermissao = QStringLiteral("Usuário sem permissão para alterar as Reservas deste Pedido de Venda!");
const QString kReservaSomenteDesativar = QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!");

// A column of the row as the apply leaves it: the new value when the change carries it, the
// one read otherwise.
Value reservaDepois(const DeltaRow &d, const char *coluna)
{
    if (const Value *v = columnValue(d.values, coluna))
        return *v;
    if (d.action == DeltaAction::Insert)
        return {};
    const Value *v = columnValue(d.original, coluna);
    return v ? *v : Value();
}

Value reservaAntes(const DeltaRow &d, const char *coluna)
{
    const Value *v = columnValue(d.original, coluna);
    return v ? *v : Value();
}


const char *const kReservaPosicao[] = {"ID_Empresa", "Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"};

bool reservaAtiva(const Value &v) { return !v.isNull() && v.toString().trimmed() == QLatin1String("S"); }

// What the row holds of its lot position once written (0 when inactive), against what it held.
void verificarSaldoDoLote(Database &db, const DeltaRow &d)
{
    const Decimal nova = reservaAtiva(reservaDepois(d, "Reserva_Ativa")) ? decimalOuZero(reservaDepois(d, "Quantidade_Reservada_PV")) : Decimal();
    bool mesmaPosicao = d.action == DeltaAction::Update;
    for (const char *c : kReservaPosicao)
        mesmaPosicao = mesmaPosicao && reservaDepois(d, c) == reservaAntes(d, c);
    const Decimal anterior =
        mesmaPosicao && reservaAtiva(reservaAntes(d, "Reserva_Ativa")) ? decimalOuZero(reservaAntes(d, "Quantidade_Reservada_PV")) : Decimal();
    if (nova <= anterior)
        return;
    std::vector<Value> posicao;
    for (const char *c : kReservaPosicao)
        posicao.push_back(reservaDepois(d, c));
    const OpenResult saldo = db.query(QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                                     "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                                      {}, posicao);
    const OpenResult reservado = db.query(
        QStringLiteral("SELECT SUM(Quantidade_Reservada_PV) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Empresa = ? AND Serie_Lote = ? "
                       "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Reserva_Ativa = 'S'"),
        {}, posicao);
    const Decimal balanco = saldo.rows.empty() ? Decimal() : decimalOuZero(saldo.rows[0][0]);
    const Decimal ativas = reservado.rows.empty() ? Decimal() : decimalOuZero(reservado.rows[0][0]);
    if (ativas - anterior + nova > balanco)
        throw DatabaseError(QStringLiteral("Quantidade fornecida é superior ao saldo do lote!"));
}

// ---- The lot-side editor's rules, held for every apply of the reservations ----
// A new reservation only in the warehouses that take one, a positive quantity, and no change
// of what a reservation holds (delivery, lot position, quantity, activity, confirmation) while its material
// is ready (active and confirmed) or an open separation item asks for it. Stamp-only updates
// stay allowed: the delete of the delivery window writes its stamp first.

const QString kReservaAlmoxarifado = QStringLiteral("Lote alocado em Almoxarifado que não permite reserva!");
const QString kReservaQuantidade = QStringLiteral("A Quantidade fornecida é inválida.");
const QString kReservaPronta = QStringLiteral("Impossível alterar reserva de materiais prontos! Efetue o cancelamento da ordem de expedição");
const QString kReservaEmSeparacao = QStringLiteral("Reserva alocada em processo de separação não pode ser alterada!");
constexpr int kAlmoxarifadosReservaveis[] = {1, 3, 4, 8, 9, 10};
const char *const kReservaConteudo[] = {"ID_Pedido_Venda",  "ID_Pedido_Venda_Item", "Data_Entrega_Item_PV", "Serie_Lote",
                                        "ID_Lote",          "ID_Almoxarifado",      "ID_Terceiro",          "Quantidade_Reservada_PV",
                                        "Reserva_Ativa",    "Reserva_Confirm",      "ID_Empresa"};

bool reservaConteudoMuda(const DeltaRow &d)
{
    for (const char *c : kReservaConteudo)
        if (columnValue(d.values, c) && reservaDepois(d, c) != reservaAntes(d, c))
            return true;
    return false;
}

std::vector<Value> reservaChaveAntes(const DeltaRow &d)
{
    std::vector<Value> chave;
    for (const char *c : {"ID_Empresa", "ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Data_Entrega_Item_PV", "Serie_Lote", "ID_Lote",
                          "ID_Almoxarifado", "ID_Terceiro"})
        chave.push_back(reservaAntes(d, c));
    return chave;
}

// Read from the stored row, not from what the workstation says it was.
bool reservaPronta(Database &db, const DeltaRow &d)
{
    const OpenResult r = db.query(
        QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? "
                       "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? AND Serie_Lote = ? AND ID_Lote = ? "
                       "AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Reserva_Ativa = 'S' AND Reserva_Confirm = 'S'"),
        {}, reservaChaveAntes(d));
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

bool reservaEmSeparacao(Database &db, const DeltaRow &d)
{
    const std::vector<Value> chave = reservaChaveAntes(d);
    const OpenResult r = db.query(
        QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item I JOIN PR_Ordem_Separacao O ON O.ID_Ordem_Separacao = I.ID_Ordem_Separacao "
                       "WHERE I.ID_Empresa = ? AND I.ID_Pedido_Venda = ? AND I.ID_Pedido_Venda_Item = ? AND I.Data_Entrega_Item_PV = ? "
                       "AND I.Serie_Lote = ? AND I.ID_Lote = ? AND I.ID_Almoxarifado = ? AND I.ID_Terceiro = ? "
                       "AND I.ID_Status_OS_Item = 1 AND O.ID_Status_Ordem_Separacao IN (1, 2)"),
        {}, chave);
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

void verificarEdicaoDaReserva(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert) {
        const int almoxarifado = reservaDepois(d, "ID_Almoxarifado").toInt();
        if (std::find(std::begin(kAlmoxarifadosReservaveis), std::end(kAlmoxarifadosReservaveis), almoxarifado)
            == std::end(kAlmoxarifadosReservaveis))
            throw DatabaseError(kReservaAlmoxarifado);
    }
    if (d.action == DeltaAction::Update) {
        if (!reservaConteudoMuda(d))
            return;
        if (reservaPronta(db, d))
            throw DatabaseError(kReservaPronta);
        if (reservaEmSeparacao(db, d))
            throw DatabaseError(kReservaEmSeparacao);
    }
    if ((d.action == DeltaAction::Insert || columnValue(d.values, "Quantidade_Reservada_PV"))
        && decimalOuZero(reservaDepois(d, "Quantidade_Reservada_PV")).round(3) <= Decimal())
        throw DatabaseError(kReservaQuantidade);
}

void verificarReserva(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const Value pedido = d.action == DeltaAction::Insert ? reservaDepois(d, "ID_Pedido_Venda") : reservaAntes(d, "ID_Pedido_Venda");
    const Value empresa = d.action == DeltaAction::Insert ? reservaDepois(d, "ID_Empresa") : reservaAntes(d, "ID_Empresa");
    const OpenResult p = db.query(
        QStringLiteral("SELECT ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = ? AND ID_Empresa = ?"),
        {}, {pedido, empresa});
    const int status = p.rows.empty() ? 0 : p.rows[0][0].toInt();
    const bool emissor = !p.rows.empty() && p.rows[0][1].toInt() == s.entidade;
    if (!sessionHoldsBehaviour(db, domain::Comportamento::Reservas_de_PV) && !(status == 1 && emissor))
        throw DatabaseError(kReservaSemPermissao);
    if (d.action == DeltaAction::Delete) {
        if (status != 1 && !sessionHoldsBehaviour(db, domain::Comportamento::Excluir_Reservas_de_PV))
            throw DatabaseError(kReservaSomenteDesativar);
        return;
    }
    if (d.action == DeltaAction::Update && (reservaDepois(d, "ID_Pedido_Venda") != pedido || reservaDepois(d, "ID_Empresa") != empresa))
        throw DatabaseError(kReservaSemPermissao);
    verificarEdicaoDaReserva(db, d);
    verificarSaldoDoLote(db, d);
}

} // namespace

void registerCommands_Vendas_Reservas(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva_Grid"), QStringLiteral("VD_Pedido_Item_Entrega_Reserva"));
    core.addRowCheck(QStringLiteral("VD_Pedido_Item_Entrega_Reserva"), verificarReserva);
}

} // namespace vx::server
