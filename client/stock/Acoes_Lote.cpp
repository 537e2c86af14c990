/*
 * Turns a lot position, or just the lot's key, into the properties of the window that shows it.
 * Each opener names a window class and hands abrir a callback that fills the window in; the two
 * reservation openers go through abrirReserva, which also reads a result back. The current company
 * is not part of the position: the movement window and the lot register take it from frmMain,
 * which must therefore exist before they are used. Property names are plain strings, so a misspelt
 * one still compiles and merely leaves the window without that input.
 */
#include "client/stock/Acoes_Lote.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

#include <QVariant>
#include <QWidget>

#include <functional>

namespace {

// campos sets the inputs before the window is shown, and depois reads results from it once it has
// closed; openers that need no answer leave depois empty.
void abrir(const QString &classe, QWidget *dono, const std::function<void(QWidget &)> &campos,
           const std::function<void(QWidget &)> &depois = {})
{
    vx::WindowRegistry::instance().open(classe, dono, campos, depois);
}

// Opens a reservation window on the position; true when it reports a changed reservation.
bool abrirReserva(const QString &classe, QWidget *dono, const Posicao_do_Lote &posicao, bool comSaldo)
{
    // Stays false when the second callback does not run, and a window that never set the property
    // also gives false, since an invalid QVariant converts to false.
    bool modificado = false;
    // Both callbacks capture locals by reference, which relies on the window being modal: open
    // must not return before they have finished.
    abrir(
        classe, dono, [&](QWidget &w) { w.setProperty("Lote", Registro_Lote_Reserva(posicao, comSaldo)); },
        [&](QWidget &w) { modificado = w.property("Modificacoes_Efetuadas_na_Reserva").toBool(); });
    return modificado;
}

} // namespace

void Abrir_Movimento_do_Item(QWidget *Dono, const Posicao_do_Lote &Posicao, bool Com_Lote,
                             const std::optional<vx::Decimal> &Lote_Comprimento)
{
    abrir(QStringLiteral("TfrmCE_Movimento"), Dono, [&](QWidget &w) {
        w.setProperty("ID_Empresa", frmMain->Empresa_Atual);
        w.setProperty("ID_Almoxarifado", Posicao.ID_Almoxarifado);
        w.setProperty("ID_Terceiro", Posicao.ID_Terceiro);
        w.setProperty("ID_Produto", Posicao.ID_Produto);
        // Without the lot, both properties stay unset instead of being sent as empty text and
        // zero.
        if (Com_Lote) {
            w.setProperty("Serie_Lote", Posicao.Serie_Lote);
            w.setProperty("ID_Lote", Posicao.ID_Lote);
        }
        // Tests whether a length was given, not its value, so a length of zero is still passed on.
        if (Lote_Comprimento)
            w.setProperty("Lote_Comprimento", Lote_Comprimento->toString());
    });
}

void Abrir_Rastreamento_do_Lote(QWidget *Dono, const QString &Serie_Lote, qint64 ID_Lote)
{
    abrir(QStringLiteral("TfrmCE_Rastreamento"), Dono, [&](QWidget &w) {
        // This window takes the lot number as "Lote", where the others use "ID_Lote" and the
        // reservation windows use "Lote" for a whole map.
        w.setProperty("Serie_Lote", Serie_Lote);
        w.setProperty("Lote", ID_Lote);
    });
}

void Abrir_Rastreamento_da_Qualidade(QWidget *Dono, int ID_Qualid_Material, const QString &Serie_Lote, qint64 ID_Lote)
{
    abrir(QStringLiteral("TfrmCE_Rastreamento_Qualidade"), Dono, [&](QWidget &w) {
        w.setProperty("ID_Qualid_Material", ID_Qualid_Material);
        w.setProperty("Serie_Lote", Serie_Lote);
        w.setProperty("ID_Lote", ID_Lote);
    });
}

QVariantMap Registro_Lote_Reserva(const Posicao_do_Lote &Posicao, bool Com_Saldo)
{
    QVariantMap lote{{QStringLiteral("Serie_Lote"), Posicao.Serie_Lote},
                     {QStringLiteral("ID_Lote"), Posicao.ID_Lote},
                     {QStringLiteral("ID_Almoxarifado"), Posicao.ID_Almoxarifado},
                     {QStringLiteral("ID_Terceiro"), Posicao.ID_Terceiro},
                     {QStringLiteral("Qtde_Reservada"), Posicao.Qtde_Reservada.toString()}};
    // When the balance is not wanted the key is absent, which a reader can tell apart from a
    // balance of zero.
    if (Com_Saldo)
        lote.insert(QStringLiteral("Saldo_Lote"), Posicao.Saldo_Lote.toString());
    return lote;
}

bool Abrir_Pedidos_com_Reserva_do_Lote(QWidget *Dono, const Posicao_do_Lote &Posicao)
{
    return abrirReserva(QStringLiteral("TfrmPR_Reserva_Pedido_Venda_Item_Entrega"), Dono, Posicao, true);
}

bool Abrir_Reservas_do_Lote_por_Representante(QWidget *Dono, const Posicao_do_Lote &Posicao)
{
    return abrirReserva(QStringLiteral("TfrmCE_Consulta_Lote_Reserva"), Dono, Posicao, false);
}

QString Sentenca_Cadastro_do_Lote(const QString &Serie_Lote, qint64 ID_Lote)
{
    // The three values go into one arg call, which replaces all the markers in a single pass; with
    // chained calls, a series containing "%3" would have that text replaced by the lot number.
    return QStringLiteral("Select *  From CE_Lote  Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote));
}

void Abrir_Cadastro_do_Lote(QWidget *Dono, const QString &Serie_Lote, qint64 ID_Lote)
{
    const QString sentenca = Sentenca_Cadastro_do_Lote(Serie_Lote, ID_Lote);
    abrir(QStringLiteral("TfrmCE_Lote_Cadastro"), Dono, [&](QWidget &w) { w.setProperty("Sentenca_SQL_Informada", sentenca); });
}

void Abrir_Certificados_do_Lote(QWidget *Dono, const QString &Serie_Lote, qint64 ID_Lote)
{
    abrir(QStringLiteral("TfrmCQ_Certificado"), Dono, [&](QWidget &w) {
        w.setProperty("Serie_Lote", Serie_Lote);
        w.setProperty("ID_Lote", ID_Lote);
    });
}
