/*
 * Lists the movements that touched one title, split over three grids by movement type, beneath a
 * read-only heading with the title's own data. The three grids share one field list, one select
 * text and one double-click handler, and differ in dataset, provider, caption and the movement
 * types asked for. The constructor lays everything out without querying. When the window is shown,
 * FormShow takes the title's id, fills the heading and then opens the three datasets. From a row,
 * Abrir_Movimento opens the consult of that movement.
 */
#include "client/finance/UfrmConsulta_Movimento_Titulo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QShowEvent>

namespace {

// Creates the edit through the row's builder and locks it, so the heading can be selected and
// copied but not typed over.
QLineEdit *Leitura(vx::FormBuilder &linha, const QString &rotulo, const QString &nome)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    return e;
}

} // namespace

TfrmConsulta_Movimento_Titulo::TfrmConsulta_Movimento_Titulo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConsulta_Movimento_Titulo"));
    setWindowTitle(QStringLiteral("Consulta Movimento Título"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 600);
    using FT = vx::FieldType;
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtNumero_Titulo = Leitura(l1, QStringLiteral("Nº Título / Parc.:"), QStringLiteral("edtNumero_Titulo"));
    edtTerceiro = Leitura(l1, QStringLiteral("Terceiro:"), QStringLiteral("edtTerceiro"));
    l1.stretch();
    auto l2 = form.row();
    edtData_Emissao = Leitura(l2, QStringLiteral("Data Emissão:"), QStringLiteral("edtData_Emissao"));
    edtData_Vencimento = Leitura(l2, QStringLiteral("Data Vencimento:"), QStringLiteral("edtData_Vencimento"));
    edtValor_Nominal = Leitura(l2, QStringLiteral("Vlr. Nominal:"), QStringLiteral("edtValor_Nominal"));
    edtSaldo = Leitura(l2, QStringLiteral("Saldo do Título:"), QStringLiteral("edtSaldo"));
    l2.stretch();
    // One entry per grid keeps the three in step. controle points at the window's own member
    // pointer, so the loop below can store the created grid in the public field. The entries hold
    // addresses of members, which stay valid while the constructor runs.
    const struct {
        vx::ClientDataSet *dados;
        vx::DataSource *fonte;
        const char *provider, *grade, *rotulo;
        vx::DBGrid **controle;
    } grades[] = {
        {&cdsMovto_Incl_Alter, &dsMovto_Incl_Alter, "dspFI_Movimento", "dbgMovtos_de_Inclusao_e_Alteracao", "Inclusão / Alteração",
         &dbgMovtos_de_Inclusao_e_Alteracao},
        {&cdsMovto_Transferencias, &dsMovto_Transferencias, "dspFI_Movimento_Item", "dbgMovtos_de_Transferencia", "Transferências",
         &dbgMovtos_de_Transferencia},
        {&cdsMovto_Baixa_Cancel, &dsMovto_Baixa_Cancel, "dspFI_Movimento_Item_Titulo", "dbgMovtos_de_Baixa_e_Cancelamento",
         "Baixas / Cancelamentos", &dbgMovtos_de_Baixa_e_Cancelamento},
    };
    for (const auto &g : grades) {
        g.dados->bind(frmMain->Conexao(), QStringLiteral("SFI"), QString::fromLatin1(g.provider));
        // All three datasets get the same fields because FormShow feeds them from the same select.
        // A column added there needs an entry here, and a header change here applies to the three
        // grids together.
        vx::declareFields(*g.dados, {{"ID_Movimento", "Movimento", FT::Integer},
                                     {"Data_do_Movimento", "Data Movto.", FT::Date},
                                     {"Titulo_Valor_Pago", "Vlr. Receb/Pago", FT::BCD},
                                     {"Juros_Valor_Pago", "Juros", FT::BCD},
                                     {"Multa_Valor_Pago", "Multa", FT::BCD},
                                     {"Abatimento_Valor", "Abatimento", FT::BCD},
                                     {"Nome_Fantasia_Empresa", "Empresa", FT::String},
                                     {"Descr_Conta_Grupo", "Grupo Conta", FT::String},
                                     {"Descr_Conta", "Conta", FT::String}});
        g.dados->fieldByName(QStringLiteral("Data_do_Movimento"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        for (const char *valor : {"Titulo_Valor_Pago", "Juros_Valor_Pago", "Multa_Valor_Pago", "Abatimento_Valor"})
            g.dados->fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("0.00"));
        g.fonte->setDataSet(g.dados);
        g.fonte->setAutoEdit(false);
        // mid(3) drops the dbg prefix, so dbgMovtos_de_Transferencia gives a label named
        // lblMovtos_de_Transferencia. A grid name with a prefix of another length would yield a
        // wrong label name.
        form.label(QStringLiteral("lbl") + QString::fromLatin1(g.grade).mid(3), QString::fromUtf8(g.rotulo));
        *g.controle = form.add(QString::fromLatin1(g.grade), new vx::DBGrid(g.fonte), QString::fromUtf8(g.rotulo));
        (*g.controle)->setReadOnly(true);
        (*g.controle)->onDoubleClick = [this, d = g.dados] { Abrir_Movimento(*d); };
    }
}

void TfrmConsulta_Movimento_Titulo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program loads the data; one sent by the window system, such as
    // a restore after minimising, leaves the grids as they are.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmConsulta_Movimento_Titulo::FormShow()
{
    // The id must be taken before anything else here, as both the heading select and the three
    // grid selects are built from it.
    vx::takeProperty(this, "ID_Titulo", ID_Titulo);
    const QString titulo = vx::sqlNumber(ID_Titulo);
    // The columns are read back by position below, so their order in this select is part of the
    // contract. The outer join keeps the title when it has no matching third party.
    const Vetor_Dinamico_Padrao cabecalho = Select_Generico_Linha_SFI(
        QStringLiteral("Select A.FI_Numero_Titulo, A.FI_Parcela_Titulo, A.Data_Emissao, A.Data_Vencimento, B.Nome_Fantasia,"
                       " IsNull(A.Titulo_Valor, 0), IsNull(A.Titulo_Saldo, 0)  From FI_Titulo A"
                       "  Left Outer Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro  Where A.ID_Titulo = ")
        + titulo);
    // Seven columns are expected, and the highest index used is 6. A shorter reply, such as none
    // for an unknown title, leaves the heading texts untouched and the grids are still loaded.
    if (cabecalho.size() >= 7) {
        // Number and instalment are padded to 8 and 2 digits, so title 123, instalment 1, reads
        // 00000123/01.
        edtNumero_Titulo->setText(Preencher_Zeros_Esquerda(cabecalho[0].trimmed(), 8) + QLatin1Char('/')
                                  + Preencher_Zeros_Esquerda(cabecalho[1].trimmed(), 2));
        edtTerceiro->setText(cabecalho[4].trimmed());
        edtData_Emissao->setText(cabecalho[2].trimmed());
        edtData_Vencimento->setText(cabecalho[3].trimmed());
        // A reply that cannot be read as a decimal falls back to zero and shows as 0.00.
        edtValor_Nominal->setText(vx::formatFloat(QStringLiteral("0.00"), vx::replyDecimal(cabecalho[5]).value_or(vx::Decimal())));
        edtSaldo->setText(vx::formatFloat(QStringLiteral("0.00"), vx::replyDecimal(cabecalho[6]).value_or(vx::Decimal())));
    }
    // An open movement has not touched the title yet: only the finalised ones are listed.
    const QString sentenca =
        QStringLiteral("Select A.ID_Movimento, B.Data_do_Movimento, A.Titulo_Valor_Pago, A.Juros_Valor_Pago, A.Multa_Valor_Pago, A.Abatimento_Valor,"
                       " F.Nome_Fantasia_Empresa, E.Descr_Conta_Grupo, D.Descr_Conta  From FI_Movimento_Item_Titulo A"
                       "  Inner Join FI_Movimento B On B.ID_Movimento = A.ID_Movimento"
                       "  Inner Join FI_Movimento_Item C On C.ID_Movimento = A.ID_Movimento and C.ID_Movimento_Item = A.ID_Movimento_Item"
                       "  Left Outer Join FI_Conta D On D.ID_Empresa = C.ID_Empresa and D.ID_Conta = C.ID_Conta"
                       "  Left Outer Join FI_Conta_Grupo E On E.ID_Conta_Grupo = D.ID_Conta_Grupo"
                       "  Left Outer Join PG_Empresa F On F.ID_Empresa = C.ID_Empresa"
                       "  Where A.ID_Titulo = %1    and B.ID_Status_Movimento <> %2    and B.ID_Tipo_Movimento in (%3)"
                       "  Order By B.Data_do_Movimento, A.ID_Movimento");
    // This status goes into %2 as the one to leave out.
    const QString aberto = vx::sqlNumber(vx::domain::Status_Movimento::Nao_Finalizado);
    // The type lists do not overlap, so a movement falls into one grid at most, and a type outside
    // 1 to 7 appears in none. All three values go into a single arg call, which replaces the
    // markers in one pass and never looks for markers inside a value already inserted.
    Reabrir_Tabela(cdsMovto_Incl_Alter, sentenca.arg(titulo, aberto, QStringLiteral("1, 2")));
    Reabrir_Tabela(cdsMovto_Transferencias, sentenca.arg(titulo, aberto, QStringLiteral("3")));
    Reabrir_Tabela(cdsMovto_Baixa_Cancel, sentenca.arg(titulo, aberto, QStringLiteral("4, 6, 7, 5")));
}

// Each grid's handler passes its own dataset, so the row taken is that of the grid that was
// double-clicked, and the message can appear for an empty grid while the other two have rows.
void TfrmConsulta_Movimento_Titulo::Abrir_Movimento(vx::ClientDataSet &Movimentos)
{
    if (!Movimentos.active() || Movimentos.isEmpty()) {
        vx::information(QStringLiteral("Selecione um título para exibir sua movimentação!"));
        return;
    }
    const int movimento = int(Movimentos.fieldByName(QStringLiteral("ID_Movimento"))->asInteger());
    if (movimento < 1)
        return;
    // The consult receives the id as a property named after its public field. The value is copied
    // into the callback, independent of later moves in the grid.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_Financeiro"), this,
                                        [movimento](QWidget &w) { w.setProperty("ID_Movimento", movimento); });
}

void registerWindows_UfrmConsulta_Movimento_Titulo()
{
    // The text given here is the name under which callers ask the registry for this window.
    vx::registerWindow<TfrmConsulta_Movimento_Titulo>(QStringLiteral("TfrmConsulta_Movimento_Titulo"));
}
