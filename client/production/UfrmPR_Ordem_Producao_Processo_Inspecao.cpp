/*
 * Shows the inspections of one order process in three grids over a single dataset; each grid
 * displays its own set of columns, prefixed Inspecao01_ to Inspecao03_, of the same rows. On
 * showing, the two keys move from window properties into fields, one select fills the header boxes
 * and another loads the rows; an empty result can make the window ask the server to create them
 * and load again. Column exits, deletions and closing all end in Aplicar_Alteracoes, which posts
 * the row in edit and sends the change log. The keys must be set before the window is shown, since
 * its selects and new rows depend on them.
 */
#include "client/production/UfrmPR_Ordem_Producao_Processo_Inspecao.h"

#include "client/production/Producao_Eventos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <functional>

namespace {

// A grid that tells when the current column changes (the user leaves a column).
class TDBGrid_Inspecao : public vx::DBGrid {
public:
    using vx::DBGrid::DBGrid;
    // May be left empty, in which case a column change calls nothing; the window's constructor
    // sets it on all three grids.
    std::function<void()> onColExit;

protected:
    // Moving up or down within a column keeps the column number and triggers nothing. An invalid
    // index on either side, as on the first entry into the grid or after its rows are reset, is
    // ignored too.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        // The base class handles the move first, so the callback posts and applies with the grid
        // already on its new cell.
        vx::DBGrid::currentChanged(current, previous);
        if (previous.isValid() && current.isValid() && current.column() != previous.column() && onColExit)
            onColExit();
    }
};

} // namespace

// Wires the dataset's events and builds the controls; the dataset itself is first opened by
// FormShow, once the keys are known.
TfrmPR_Ordem_Producao_Processo_Inspecao::TfrmPR_Ordem_Producao_Processo_Inspecao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_Processo_Inspecao"));
    setWindowTitle(QStringLiteral("Cadastro de Inspeções de Processo de Ordem de Produção"));
    resize(1100, 720);
    dsPR_Ordem_Producao_Processo_Inspecao.setDataSet(&cdsPR_Ordem_Producao_Processo_Inspecao);
    auto &ds = cdsPR_Ordem_Producao_Processo_Inspecao;
    ds.setColumnLabels({{"ID_Ordem_Producao", "O.P."}, {"ID_Ordem_Producao_Proc", "Processo"}});
    // Runs before the new row exists, so the scan sees just the rows already there. The number
    // waits in Contador_ID_Estrado_ou_Peca until afterInsert writes it: items 1, 2 and 5 give 6,
    // and an empty dataset gives 1.
    ds.beforeInsert = [this](vx::ClientDataSet &d) {
        // One above the last item, whatever the gaps.
        qint64 ultimo = 0;
        const vx::Field *item = d.fieldByName(QStringLiteral("ID_Estrado_ou_Peca"));
        // Rows are read by index, since walking the cursor would move the current row shown in the
        // grids.
        for (int i = 0; i < d.recordCount(); ++i)
            ultimo = std::max(ultimo, d.valueAt(i, item).toInt());
        Contador_ID_Estrado_ou_Peca = int(ultimo + 1);
    };
    // The two keys are hidden columns that nobody can type. A row saved without them would not
    // come back from the select in Carregar_Inspecoes.
    ds.afterInsert = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Ordem_Producao"))->setAsInteger(ID_Ordem_Producao_Atual);
        d.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->setAsInteger(ID_Ordem_Producao_Processo_Atual);
        d.fieldByName(QStringLiteral("ID_Estrado_ou_Peca"))->setAsInteger(Contador_ID_Estrado_ou_Peca);
    };
    // Applied at once because the other two paths skip an empty dataset: deleting the last row
    // would otherwise never reach the server.
    ds.afterDelete = [this](vx::ClientDataSet &) { Aplicar_Alteracoes(); };
    // Aplicar_Alteracoes does not look at the result of applyUpdates, so this message is how the
    // user learns that a row was refused.
    ds.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };

    vx::FormBuilder form(this);
    lblOrdem_Producao = form.label(QStringLiteral("lblOrdem_Producao"), QStringLiteral("Ordem de Produção:"));
    auto cabecalho = form.row();
    edtLote = Caixa_Somente_Leitura(cabecalho, QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtDescricao_Lote_Filho = Caixa_Somente_Leitura(cabecalho, QStringLiteral("Descrição"), QStringLiteral("edtDescricao_Lote_Filho"));
    edtDescricao_Lote_Filho->setMinimumWidth(320);
    edtQtde_Puxadas_Processo = Caixa_Somente_Leitura(cabecalho, QStringLiteral("Puxadas"), QStringLiteral("edtQtde_Puxadas_Processo"));
    edtDiametro_Interno_Processo =
        Caixa_Somente_Leitura(cabecalho, QStringLiteral("Diâmetro Interno"), QStringLiteral("edtDiametro_Interno_Processo"));
    edtAltura_Processo = Caixa_Somente_Leitura(cabecalho, QStringLiteral("Altura"), QStringLiteral("edtAltura_Processo"));
    cabecalho.stretch();
    // Addresses of the member pointers, so that the loop can store each grid it creates in its own
    // member.
    vx::DBGrid **grades[] = {&dbgDestino_Inspecao_01, &dbgDestino_Inspecao_02, &dbgDestino_Inspecao_03};
    for (int i = 0; i < 3; ++i) {
        const QString n = QStringLiteral("0%1").arg(i + 1);
        auto grupo = form.group(QStringLiteral("gbInspecao_") + n, QStringLiteral("Inspeção %1").arg(i + 1));
        auto *grade = new TDBGrid_Inspecao(&dsPR_Ordem_Producao_Processo_Inspecao);
        grade->onColExit = [this] { dbgDestino_InspecaoColExit(); };
        *grades[i] = grupo.add(QStringLiteral("dbgDestino_Inspecao_") + n, static_cast<vx::DBGrid *>(grade), QStringLiteral("Inspeção %1").arg(i + 1));
    }
    form.label(QStringLiteral("lblLaudo"), QStringLiteral("Laudo:      A - Aprovado        R - Reprovado       A/C - Aprovado Condicional"));
}

void TfrmPR_Ordem_Producao_Processo_Inspecao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Reloading then would replace what the user is working on.
    if (event->spontaneous())
        return;
    // Both keys must be in the fields before FormShow, whose selects and insert command read them.
    vx::takeProperty(this, "ID_Ordem_Producao_Atual", ID_Ordem_Producao_Atual);
    vx::takeProperty(this, "ID_Ordem_Producao_Processo_Atual", ID_Ordem_Producao_Processo_Atual);
    FormShow();
}

// Gives the three grids the same layout, with only the field prefix changing: the second one shows
// Inspecao02_Espessura, Inspecao02_Largura and so on. Com_Comprimento makes visible either the
// length or the inner diameter, never both.
void TfrmPR_Ordem_Producao_Processo_Inspecao::Definir_Colunas(bool Com_Comprimento)
{
    vx::DBGrid *grades[] = {dbgDestino_Inspecao_01, dbgDestino_Inspecao_02, dbgDestino_Inspecao_03};
    for (int i = 0; i < 3; ++i) {
        const QString p = QStringLiteral("Inspecao0%1_").arg(i + 1);
        grades[i]->setColumns({
            {QStringLiteral("ID_Ordem_Producao"), {}, 0, false},
            {QStringLiteral("ID_Ordem_Producao_Proc"), {}, 0, false},
            {QStringLiteral("ID_Estrado_ou_Peca"), QStringLiteral("Item"), 0, true, {}, {}, true},
            {QStringLiteral("Quantidade_Estrado_ou_Peca"), {}, 0, false, {}, QStringLiteral("###,##0.000")},
            {p + QStringLiteral("Espessura"), QStringLiteral("Espessura"), 0, true, {}, QStringLiteral("###,##0.00")},
            {p + QStringLiteral("Largura"), QStringLiteral("Largura"), 0, true, {}, QStringLiteral("###,##0.00")},
            {p + QStringLiteral("Comprimento"), QStringLiteral("Comprimento"), 0, Com_Comprimento, {}, QStringLiteral("##0.00")},
            {p + QStringLiteral("Diametro_Interno"), QStringLiteral("Diâmetro Interno"), 0, !Com_Comprimento, {}, QStringLiteral("#")},
            {p + QStringLiteral("Laudo"), QStringLiteral("Laudo")},
            {p + QStringLiteral("Observacao"), QStringLiteral("Observação")},
        });
    }
}

void TfrmPR_Ordem_Producao_Processo_Inspecao::FormShow()
{
    lblOrdem_Producao->setText(QStringLiteral("Ordem de Produção:  %1/%2").arg(ID_Ordem_Producao_Atual).arg(ID_Ordem_Producao_Processo_Atual));
    const Vetor_Dinamico_Padrao cabecalho = Select_Generico_Linha_SPR(
        QStringLiteral("Select %1, B.Descricao_Lote, A.Qtde_Puxadas_Processo, A.Diametro_Interno_Processo, A.Altura_Processo"
                       "  From PR_Ordem_Producao_Processo A"
                       "  Left Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote_Pai and B.ID_Lote = A.ID_Lote_Pai"
                       "  Where A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Proc = %3")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Pai"), QStringLiteral("A.ID_Lote_Pai")),
                 vx::sqlNumber(ID_Ordem_Producao_Atual), vx::sqlNumber(ID_Ordem_Producao_Processo_Atual)));
    // The boxes stand in the order of the select's columns. When the process is not found, the
    // missing values clear their boxes instead of leaving earlier texts.
    QLineEdit *caixas[] = {edtLote, edtDescricao_Lote_Filho, edtQtde_Puxadas_Processo, edtDiametro_Interno_Processo, edtAltura_Processo};
    for (int i = 0; i < 5; ++i)
        caixas[i]->setText(i < cabecalho.size() ? cabecalho[i].trimmed() : QString());

    // Pieces cut to length show the length, coils the inner diameter.
    const vx::Decimal comprimento = vx::strToDecimalDef(Select_Generico_Valor_SPR(
        QStringLiteral("Select Top 1 IsNull(Compr_Lote_Filho, 0)  From PR_Ordem_Producao_Proc_Item_Destino"
                       "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Processo = %2"
                       "  Order By ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino")
            .arg(vx::sqlNumber(ID_Ordem_Producao_Atual), vx::sqlNumber(ID_Ordem_Producao_Processo_Atual))));
    Carregar_Inspecoes();
    // The rows are asked for only with a current resource and a real order number. They are loaded
    // again even after a refusal, so the grids show what the server holds in either case.
    if (cdsPR_Ordem_Producao_Processo_Inspecao.isEmpty() && frmMain->Recurso_Atual > 0 && ID_Ordem_Producao_Atual > 0) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("inserir_pr_ordem_producao_processo_inspecao"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao_Atual));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(ID_Ordem_Producao_Processo_Atual));
        const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
        if (!resposta.Aceito())
            vx::information(resposta.Recusa);
        Carregar_Inspecoes();
    }
    // The length of the first destination decides for all three grids: 6.00 shows the length
    // column, 0 shows the inner diameter.
    Definir_Colunas(comprimento > vx::Decimal());
    const bool vazio = cdsPR_Ordem_Producao_Processo_Inspecao.isEmpty();
    // Decided after the possible second load, so rows the server has just created can be edited
    // immediately. Without rows the grids are disabled and the data source starts no edit by
    // itself.
    dsPR_Ordem_Producao_Processo_Inspecao.setAutoEdit(!vazio);
    for (vx::DBGrid *grade : {dbgDestino_Inspecao_01, dbgDestino_Inspecao_02, dbgDestino_Inspecao_03})
        grade->setEnabled(!vazio);
    // Opens the first item for typing straight away.
    if (!vazio) {
        cdsPR_Ordem_Producao_Processo_Inspecao.first();
        cdsPR_Ordem_Producao_Processo_Inspecao.edit();
    }
}

// The first call opens the dataset through its provider; later ones, recognised by the connection
// it then holds, run the select again on the same dataset. FormShow calls it a second time after
// asking the server for the items.
void TfrmPR_Ordem_Producao_Processo_Inspecao::Carregar_Inspecoes()
{
    const QString sentenca = QStringLiteral("Select *  From PR_Ordem_Producao_Processo_Inspecao  Where ID_Ordem_Producao = %1"
                                            "    and ID_Ordem_Producao_Proc = %2"
                                            "  Order By ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Estrado_ou_Peca")
                                 .arg(vx::sqlNumber(ID_Ordem_Producao_Atual), vx::sqlNumber(ID_Ordem_Producao_Processo_Atual));
    if (cdsPR_Ordem_Producao_Processo_Inspecao.connection() == nullptr)
        Abrir_Tabela(cdsPR_Ordem_Producao_Processo_Inspecao, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo_Inspecao"),
                     sentenca);
    else
        Reabrir_Tabela(cdsPR_Ordem_Producao_Processo_Inspecao, sentenca);
}

void TfrmPR_Ordem_Producao_Processo_Inspecao::Aplicar_Alteracoes()
{
    auto &ds = cdsPR_Ordem_Producao_Processo_Inspecao;
    if (!ds.active())
        return;
    // A row still in edit is not yet in the change log, so without this post its values would be
    // left out of what is sent.
    if (ds.isEditing())
        ds.post();
    // Leaving a column without having changed anything sends nothing to the server.
    if (ds.changeCount() > 0)
        ds.applyUpdates(0);
}

// An empty dataset has no row to post, and the deletion that emptied it was already applied by
// afterDelete.
void TfrmPR_Ordem_Producao_Processo_Inspecao::dbgDestino_InspecaoColExit()
{
    if (!cdsPR_Ordem_Producao_Processo_Inspecao.isEmpty())
        Aplicar_Alteracoes();
}

// Accepting, rejecting and closing a QDialog all come through here, so the last cell typed is
// saved even if the user never left its column. Escape therefore saves as well. The changes go out
// before the base call, which hides the dialog and reports it finished.
void TfrmPR_Ordem_Producao_Processo_Inspecao::done(int result)
{
    if (cdsPR_Ordem_Producao_Processo_Inspecao.active() && !cdsPR_Ordem_Producao_Processo_Inspecao.isEmpty())
        Aplicar_Alteracoes();
    QDialog::done(result);
}

void registerWindows_UfrmPR_Ordem_Producao_Processo_Inspecao()
{
    // The text is the name under which the registry opens the window, so callers must use exactly
    // this one.
    vx::registerWindow<TfrmPR_Ordem_Producao_Processo_Inspecao>(QStringLiteral("TfrmPR_Ordem_Producao_Processo_Inspecao"));
}
