/*
 * Collects search criteria in a dialog and turns them into one Select over FA_Solicitacao_NF, left
 * in Sentenca_SQL for whoever opened it. The constructor opens the two lookup lists and builds the
 * fields. The search buttons open other registered windows, and each keeps the chosen key in a
 * Proc_ID member while the read-only edit shows only the name. btnFiltrarClick reads the keys and
 * the edits together, so a key and its displayed name must change in step. The dialog is accepted
 * only after the sentence has been set, which lets the caller read it once the dialog closes.
 */
#include "client/invoicing/UfrmProcura_FA_Solicitacao_NF.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a lookup combo that shows the text of one column (exibido) while its keyValue comes from
// another (chave). The combo keeps a pointer to lista rather than a copy, so callers pass data
// sets that are members of the dialog, never locals.
vx::DBLookupComboBox *pfsLista(vx::FormBuilder &form, const QString &legenda, const QString &nome, vx::ClientDataSet &lista,
                               const QString &chave, const QString &exibido)
{
    auto *combo = form.field(legenda, nome, new vx::DBLookupComboBox);
    combo->setListSource(&lista);
    combo->setLookupField(chave);
    combo->setLookupDisplay(exibido);
    combo->setEscapeClear(true);
    return combo;
}

// The edit is read-only because its text is just the name belonging to a stored key. Typing there
// would change what the user sees without changing the condition that btnFiltrarClick builds.
QLineEdit *pfsNome(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *e = linha.field<QLineEdit>(legenda, nome);
    e->setReadOnly(true);
    e->setMinimumWidth(300);
    return e;
}

// A typed whole number, or nullopt (with the message and the focus on the edit) when it is not one.
std::optional<qint64> pfsInteiro(QLineEdit *edit, const QString &rotulo)
{
    // Surrounding spaces are dropped, so " 123 " gives 123, while "12a", "1,5" and a number beyond
    // 64 bits all fail. Empty text fails too, so callers test for it first and treat it as no
    // criterion.
    bool ok = false;
    const qint64 n = edit->text().trimmed().toLongLong(&ok);
    if (ok)
        return n;
    vx::information(QStringLiteral("O valor informado no campo %1 deve ser um número inteiro.").arg(rotulo));
    edit->setFocus();
    return std::nullopt;
}

} // namespace

TfrmProcura_FA_Solicitacao_NF::TfrmProcura_FA_Solicitacao_NF(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_FA_Solicitacao_NF"));
    setWindowTitle(QStringLiteral("Procura de Solicitações de Notas Fiscais"));
    // The operations offered are limited to the current company and to type S, whereas the status
    // list below is read whole. Both lists are opened before the combos that point to them are
    // created.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select *  From PG_Entrada_Saida  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral("   and Tipo_Entrada_Saida = ") + vx::sqlText(QStringLiteral("S"))
                     + QStringLiteral(" Order By ID_Entrada_Saida "));
    Abrir_Tabela(cdsFA_Status_Solicitacao_NF, QStringLiteral("SFA"), QStringLiteral("dspFA_Status_Solicitacao_NF"),
                 QStringLiteral("Select *  From FA_Status_Solicitacao_NF"));

    vx::FormBuilder form(this);
    auto datas = form.group(QStringLiteral("gbDatas"), QStringLiteral("Datas"));
    auto inclusao = datas.group(QStringLiteral("gbData_Inclusao"), QStringLiteral("Data de Inclusão")).row();
    dtpInclusao_Inicial = inclusao.field(QStringLiteral("Inicial"), QStringLiteral("dtpInclusao_Inicial"), new vx::DBDateEdit);
    dtpInclusao_Final = inclusao.field(QStringLiteral("Final"), QStringLiteral("dtpInclusao_Final"), new vx::DBDateEdit);
    auto emissao = datas.group(QStringLiteral("gbData_Emissao"), QStringLiteral("Data de Emissão Solicitada")).row();
    dtpEmissao_Inicial = emissao.field(QStringLiteral("Inicial"), QStringLiteral("dtpEmissao_Inicial"), new vx::DBDateEdit);
    dtpEmissao_Final = emissao.field(QStringLiteral("Final"), QStringLiteral("dtpEmissao_Final"), new vx::DBDateEdit);

    auto gerais = form.group(QStringLiteral("gbInformacoes_Gerais"), QStringLiteral("Informações Gerais"));
    auto numeros = gerais.row();
    edtID_Solicitacao_NF = numeros.field<QLineEdit>(QStringLiteral("Nº da Solicitação"), QStringLiteral("edtID_Solicitacao_NF"));
    edtNF_Gerada = numeros.field<QLineEdit>(QStringLiteral("NF Gerada"), QStringLiteral("edtNF_Gerada"));
    numeros.stretch();
    auto cliente = gerais.row();
    edtCliente = pfsNome(cliente, QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    cliente.button(QStringLiteral("btnProcura_Cliente"), QStringLiteral("..."), [this] { btnProcura_ClienteClick(); })->setAccessibleName(QStringLiteral("Procurar Cliente"));
    auto entrega = gerais.row();
    edtCliente_Entrega = pfsNome(entrega, QStringLiteral("Cliente (Entrega)"), QStringLiteral("edtCliente_Entrega"));
    entrega.button(QStringLiteral("btnProcura_Cliente_Entrega"), QStringLiteral("..."), [this] { btnProcura_Cliente_EntregaClick(); })
        ->setAccessibleName(QStringLiteral("Procurar Cliente (Entrega)"));
    edtDescricao_Geral_SolNF = gerais.field<QLineEdit>(QStringLiteral("Descrição Geral da Solicitação"), QStringLiteral("edtDescricao_Geral_SolNF"));
    // The description is a fragment to look for, not a key: btnFiltrarClick matches it with Like,
    // unlike the two number edits above, which are compared for equality.
    edtDescricao_Geral_SolNF->setMaxLength(100);
    dblkpEntrada_Saida = pfsLista(gerais, QStringLiteral("Tipo de N.F."), QStringLiteral("dblkpEntrada_Saida"), cdsPG_Entrada_Saida,
                                  QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao_Entrada_Saida"));
    dblkpStatus_Solicitacao_NF = pfsLista(gerais, QStringLiteral("Status da Solicitação"), QStringLiteral("dblkpStatus_Solicitacao_NF"),
                                          cdsFA_Status_Solicitacao_NF, QStringLiteral("ID_Status_Solicitacao_NF"),
                                          QStringLiteral("Descr_Status_Solic_NF"));

    auto responsaveis = form.group(QStringLiteral("gbResponsaveis"), QStringLiteral("Responsáveis")).row();
    edtResp_Aprov_SolNF = pfsNome(responsaveis, QStringLiteral("Responsável Aprovação - Gerência"), QStringLiteral("edtResp_Aprov_SolNF"));
    responsaveis.button(QStringLiteral("btnProcura_Resp_Aprov"), QStringLiteral("..."), [this] { btnProcura_Resp_AprovClick(); })
        ->setAccessibleName(QStringLiteral("Procurar Responsável Aprovação - Gerência"));

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

// Opens the registered party grid by its window name and exchanges data with it through dynamic
// properties: the first callback sets the default type before use, the second reads the chosen key
// and name. The second writes to locals by reference, and they are read right after open, so it
// must have run by then. A return of 0 means nothing was chosen, and then Destino keeps its
// earlier text.
int TfrmProcura_FA_Solicitacao_NF::Escolher_Terceiro(QLineEdit *Destino)
{
    int terceiro = 0;
    QString razao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [&](QWidget &w) {
            terceiro = w.property("ID_Terceiro_Selecionado").toInt();
            razao = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    if (terceiro != 0)
        Destino->setText(razao);
    return terceiro;
}

void TfrmProcura_FA_Solicitacao_NF::btnProcura_ClienteClick()
{
    // The key is replaced only by a real choice. Leaving the grid without choosing keeps the
    // previous key, matching the name that Escolher_Terceiro leaves in the edit.
    if (const int t = Escolher_Terceiro(edtCliente); t != 0)
        Proc_ID_Terceiro = t;
}

void TfrmProcura_FA_Solicitacao_NF::btnProcura_Cliente_EntregaClick()
{
    if (const int t = Escolher_Terceiro(edtCliente_Entrega); t != 0)
        Proc_ID_Terceiro_Entrega = t;
}

// Works like the party search, but the approver window returns only a key. The name is therefore
// fetched separately, by handing the key and the edit to Carregar_Descricao_Entidade.
void TfrmProcura_FA_Solicitacao_NF::btnProcura_Resp_AprovClick()
{
    int responsavel = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Responsavel_Aprovacao"), this, [](QWidget &w) { w.setProperty("ID_Grupo_Entidade", 3); },
        [&](QWidget &w) { responsavel = w.property("Responsavel_Selecionado").toInt(); });
    // Zero means no choice and a negative key is refused as well. Returning here keeps both the
    // previous approver key and the name on screen.
    if (responsavel <= 0)
        return;
    Proc_ID_Resp_Aprov_SolNF = responsavel;
    Carregar_Descricao_Entidade(responsavel, edtResp_Aprov_SolNF);
}

// Adds one " and ..." condition for each criterion given and skips the rest. With company 1 and
// request number 123 typed, the sentence ends in "Where A.ID_Empresa = 1 and ID_Solicitacao_NF
// =123". The text is built in a local, so a number that cannot be read leaves Sentenca_SQL
// untouched and the dialog open for correction.
void TfrmProcura_FA_Solicitacao_NF::btnFiltrarClick()
{
    const QString numero = edtID_Solicitacao_NF->text().trimmed();
    const QString gerada = edtNF_Gerada->text().trimmed();
    const QString descricao = edtDescricao_Geral_SolNF->text().trimmed();
    const vx::Value operacao = dblkpEntrada_Saida->keyValue();
    const vx::Value status = dblkpStatus_Solicitacao_NF->keyValue();
    // Every criterion has to appear in this test as well as in the building below. One left out
    // here would be ignored when it is the only one filled in, because the dialog would close with
    // an empty sentence.
    if (dtpInclusao_Inicial->isEmpty() && dtpInclusao_Final->isEmpty() && dtpEmissao_Inicial->isEmpty() && dtpEmissao_Final->isEmpty()
        && numero.isEmpty() && gerada.isEmpty() && Proc_ID_Terceiro == 0 && Proc_ID_Terceiro_Entrega == 0 && descricao.isEmpty()
        && operacao.isNull() && status.isNull() && Proc_ID_Resp_Aprov_SolNF == 0) {
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos."));
        Sentenca_SQL.clear();
        accept();
        return;
    }
    // The company condition is always present, so every later condition can start with " and ".
    // The column names after it carry no alias, which works because a single table is read; a join
    // would require prefixing them.
    QString s = QStringLiteral("Select A.*  From FA_Solicitacao_NF A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!numero.isEmpty()) {
        const auto n = pfsInteiro(edtID_Solicitacao_NF, QStringLiteral("Nº da Solicitação"));
        if (!n)
            return;
        // The converted number goes into the sentence, not the typed text, so spaces or leading
        // zeros do not reach the SQL.
        s += QStringLiteral(" and ID_Solicitacao_NF =") + vx::sqlNumber(*n);
    }
    if (!gerada.isEmpty()) {
        const auto n = pfsInteiro(edtNF_Gerada, QStringLiteral("Nº da NF Gerada"));
        if (!n)
            return;
        s += QStringLiteral(" and ID_Nota_Fiscal_NF_Gerada =") + vx::sqlNumber(*n);
    }
    if (Proc_ID_Resp_Aprov_SolNF != 0)
        s += QStringLiteral(" and ID_Resp_Aprov_SolNF = ") + vx::sqlNumber(Proc_ID_Resp_Aprov_SolNF);
    if (Proc_ID_Terceiro != 0)
        s += QStringLiteral(" and ID_Terceiro = ") + vx::sqlNumber(Proc_ID_Terceiro);
    if (Proc_ID_Terceiro_Entrega != 0)
        s += QStringLiteral(" and ID_Terceiro_Entrega = ") + vx::sqlNumber(Proc_ID_Terceiro_Entrega);
    if (!descricao.isEmpty())
        s += QStringLiteral(" and Descricao_Geral_SolNF Like ") + vx::padraoLike(descricao);
    // Tested for null rather than for zero, so a listed operation or status whose key is 0 still
    // counts as a criterion. The party and approver keys differ: there, 0 stands for nothing
    // chosen.
    if (!operacao.isNull())
        s += QStringLiteral(" and ID_Entrada_Saida =") + vx::sqlNumber(operacao.toInt());
    if (!status.isNull())
        s += QStringLiteral(" and ID_Status_Solicitacao_NF =") + vx::sqlNumber(status.toInt());
    // Each end of a period is optional: an initial date alone gives an open-ended range, and a
    // final date alone takes everything up to it. The final dates go through sqlPeriodEnd instead
    // of sqlDate, so the two helpers are not interchangeable here.
    if (!dtpInclusao_Inicial->isEmpty())
        s += QStringLiteral(" and Data_Inclusao_SolNF >= ") + vx::sqlDate(dtpInclusao_Inicial->date());
    if (!dtpInclusao_Final->isEmpty())
        s += QStringLiteral(" and Data_Inclusao_SolNF <= ") + vx::sqlPeriodEnd(dtpInclusao_Final->date());
    if (!dtpEmissao_Inicial->isEmpty())
        s += QStringLiteral(" and Data_Emissao_Solicitada >= ") + vx::sqlDate(dtpEmissao_Inicial->date());
    if (!dtpEmissao_Final->isEmpty())
        s += QStringLiteral(" and Data_Emissao_Solicitada <= ") + vx::sqlPeriodEnd(dtpEmissao_Final->date());
    Sentenca_SQL = s;
    accept();
}

void registerWindows_UfrmProcura_FA_Solicitacao_NF()
{
    // Registers the dialog under its class name, the same mechanism by which this dialog opens its
    // own search windows; callers depend on that exact string.
    vx::registerWindow<TfrmProcura_FA_Solicitacao_NF>(QStringLiteral("TfrmProcura_FA_Solicitacao_NF"));
}
