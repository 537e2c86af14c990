/*
 * Turns the search choices into a select on IT_Solicitacao and hands it back as text; the search
 * itself is run by the window that opened this one. The constructor builds the controls and their
 * lists, btnFiltrarClick gathers one condition per choice made and joins them with "and", and done
 * publishes the result as the property sSQL_Retorno. For a user outside the IT staff a condition
 * on his own key is always added, whatever was chosen.
 */
#include "client/assets/UfrmIT_Solicitacao_Procura.h"

#include "client/assets/Chamados_Tecnicos.h"
#include "client/assets/Consultas_Ativo_Fixo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QPushButton>

#include <utility>

namespace Procura_Solicitacao {

const QString kModulo_Procura_IT = QStringLiteral("Geral");

// A range of dates as two edits in a row of the group.
std::pair<vx::DBDateEdit *, vx::DBDateEdit *> periodo(vx::FormBuilder &grupo, const QString &legenda, const QString &nome)
{
    // The object names are put together from nome: "Previsao" gives edtPrevisao_Inicial and
    // edtPrevisao_Final.
    auto linha = grupo.row();
    auto *inicial = linha.field(legenda + QStringLiteral(" Inicial"), QStringLiteral("edt") + nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
    auto *final_ = linha.field(QStringLiteral("até"), QStringLiteral("edt") + nome + QStringLiteral("_Final"), new vx::DBDateEdit);
    linha.stretch();
    return {inicial, final_};
}

// The column within the range, from the first day's start to the last day's end; both dates or none.
QString condicaoPeriodo(const char *coluna, const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_)
{
    // Half a range yields an empty text, which btnFiltrarClick leaves out of the conditions.
    if (inicial->isEmpty() || final_->isEmpty())
        return {};
    // %1 stands twice in the pattern and both are replaced by the column. With the same day in
    // both edits the range still covers that whole day, from 00:00 to its end, which matters for
    // columns that hold a time.
    return QStringLiteral("%1 >= %2    and %1 <= %3")
        .arg(QLatin1String(coluna), vx::sqlDateTime(QDateTime(inicial->date(), QTime(0, 0))), vx::sqlPeriodEnd(final_->date()));
}

} // namespace Procura_Solicitacao

TfrmIT_Solicitacao_Procura::TfrmIT_Solicitacao_Procura(QWidget *owner) : QDialog(owner)
{
    using namespace Procura_Solicitacao;
    setObjectName(QStringLiteral("frmIT_Solicitacao_Procura"));
    setWindowTitle(QStringLiteral("Procura de Solicitações"));
    // Read once, and used for the requester list, for access to the responsible list and for the
    // closing condition of the select.
    equipeTI_ = Verificar_Responsavel_Desenvolvimento();

    Abrir_Tabela(cdsIT_Tipo_Solicitacao, kModulo_Procura_IT, QStringLiteral("dspIT_Tipo_Solicitacao"), Sentenca_Tipos_Solicitacao());
    Abrir_Tabela(cdsIT_Tipo_Solicitacao_Item, kModulo_Procura_IT, QStringLiteral("dspIT_Tipo_Solicitacao_Item"), Sentenca_Categorias_Solicitacao(0));
    // The IT staff's list is asked for with 0, the others' with their own key. The list is a
    // convenience only: the limit on the rows is set in btnFiltrarClick.
    Abrir_Tabela(cdsSolicitante, kModulo_Procura_IT, QStringLiteral("dspCA_Entidade"),
                 Sentenca_Usuarios_Ativos(equipeTI_ ? 0 : frmMain->Entidade_Atual));
    Abrir_Tabela(cdsResponsavel_Atendimento, kModulo_Procura_IT, QStringLiteral("dspCA_Entidade"), Sentenca_Equipe_TI());

    vx::FormBuilder form(this);
    auto datas = form.group(QStringLiteral("gbDatas"), QStringLiteral("Datas"));
    // periodo returns the two edits as a pair, first date then last, and std::tie stores them in
    // the members in that order.
    std::tie(edtSolicitacao_Inicial, edtSolicitacao_Final) = periodo(datas, QStringLiteral("Solicitação"), QStringLiteral("Solicitacao"));
    std::tie(edtPrevisao_Inicial, edtPrevisao_Final) = periodo(datas, QStringLiteral("Previsão Atendimento"), QStringLiteral("Previsao"));
    std::tie(edtSolucao_Inicial, edtSolucao_Final) = periodo(datas, QStringLiteral("Solução"), QStringLiteral("Solucao"));

    auto usuarios = form.group(QStringLiteral("gbUsuarios"), QStringLiteral("Usuários")).row();
    dblkpSolicitante = Lista_Ativo(usuarios, QStringLiteral("Solicitante"), QStringLiteral("dblkpSolicitante"), cdsSolicitante,
                                   QStringLiteral("ID_Entidade"), QStringLiteral("Descricao_Entidade"));
    dblkpResponsavel_Atendimento = Lista_Ativo(usuarios, QStringLiteral("Responsável Atendimento"), QStringLiteral("dblkpResponsavel_Atendimento"),
                                               cdsResponsavel_Atendimento, QStringLiteral("ID_Entidade"), QStringLiteral("Descricao_Entidade"));
    dblkpResponsavel_Atendimento->setEnabled(equipeTI_);
    usuarios.stretch();

    auto tipos = form.row();
    dblkpTipo = Lista_Ativo(tipos, QStringLiteral("Tipo Solicitação"), QStringLiteral("dblkpTipo"), cdsIT_Tipo_Solicitacao,
                            QStringLiteral("ID_IT_Tipo_Solicitacao"), QStringLiteral("Descr_IT_Tipo_Solicitacao"));
    // Keeps the category list in step with the chosen type.
    dblkpTipo->onChange = [this] { dblkpTipoChange(); };
    dblkpCategoria = Lista_Ativo(tipos, QStringLiteral("Categoria"), QStringLiteral("dblkpCategoria"), cdsIT_Tipo_Solicitacao_Item,
                                 QStringLiteral("ID_IT_Tipo_Solicitacao_Item"), QStringLiteral("Descr_IT_Tipo_Solicitacao_Item"));
    tipos.stretch();
    auto outros = form.row();
    cbPrioridade = outros.field(QStringLiteral("Prioridade"), QStringLiteral("cbPrioridade"), new QComboBox);
    Preencher_Prioridades(cbPrioridade);
    cbStatus = outros.field(QStringLiteral("Status"), QStringLiteral("cbStatus"), new QComboBox);
    cbStatus->addItems({QStringLiteral("Atendida"), QStringLiteral("Pendente")});
    // Adding items to an empty combo box makes Qt select the first one. Index -1 undoes that, so a
    // status filters only when the user picks one.
    cbStatus->setCurrentIndex(-1);
    outros.stretch();

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

void TfrmIT_Solicitacao_Procura::dblkpTipoChange()
{
    // A category belongs to a type, so the old choice is dropped before the list is replaced.
    // Otherwise its key could stay in the filter beside a type it does not go with, and the search
    // would find nothing.
    dblkpCategoria->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsIT_Tipo_Solicitacao_Item, Sentenca_Categorias_Solicitacao(int(Chave_Lista_Ativo(dblkpTipo))));
}

// Refuses a search with no choice at all, then builds the select and closes the window. The fields
// are combined with "and", so each further choice narrows the result.
void TfrmIT_Solicitacao_Procura::btnFiltrarClick()
{
    using namespace Procura_Solicitacao;
    // A key of 0 or less means that nothing is chosen in that list, and the tests below rely on
    // it.
    const qint64 tipo = Chave_Lista_Ativo(dblkpTipo), categoria = Chave_Lista_Ativo(dblkpCategoria),
                 solicitante = Chave_Lista_Ativo(dblkpSolicitante), responsavel = Chave_Lista_Ativo(dblkpResponsavel_Atendimento);
    const int prioridade = Prioridade_Escolhida(cbPrioridade);
    bool alguma_data = false;
    for (const vx::DBDateEdit *d : {edtSolicitacao_Inicial, edtSolicitacao_Final, edtPrevisao_Inicial, edtPrevisao_Final, edtSolucao_Inicial,
                                    edtSolucao_Final})
        alguma_data = alguma_data || !d->isEmpty();
    // 1. One date of a range counts, though it adds nothing.
    if (tipo <= 0 && categoria <= 0 && !alguma_data && prioridade <= 0 && solicitante <= 0 && responsavel <= 0 && cbStatus->currentIndex() < 0) {
        vx::information(QStringLiteral("Obrigatório informar um filtro para a procura"));
        return;
    }
    // 2.
    QStringList condicoes;
    // The status is compared by its text, which must equal the items added in the constructor. It
    // is no column of the table: pending means that there is no solution date, as in the request
    // window.
    if (cbStatus->currentText() == QLatin1String("Pendente"))
        condicoes << QStringLiteral("Data_Solucao Is Null");
    else if (cbStatus->currentText() == QLatin1String("Atendida"))
        condicoes << QStringLiteral("Data_Solucao Is Not Null");
    if (tipo > 0)
        condicoes << QStringLiteral("ID_IT_Tipo_Solicitacao = ") + vx::sqlNumber(tipo);
    if (categoria > 0)
        condicoes << QStringLiteral("ID_IT_Tipo_Solicitacao_Item = ") + vx::sqlNumber(categoria);
    // The three ranges are built alike, and those left open or half filled come back empty and are
    // skipped.
    for (const QString &c : {condicaoPeriodo("Data_Solicitacao", edtSolicitacao_Inicial, edtSolicitacao_Final),
                             condicaoPeriodo("Previsao_para_Atendimento", edtPrevisao_Inicial, edtPrevisao_Final),
                             condicaoPeriodo("Data_Solucao", edtSolucao_Inicial, edtSolucao_Final)})
        if (!c.isEmpty())
            condicoes << c;
    // For a user outside the IT staff a second condition on this column follows below. Joined by
    // "and", a different key here could give no rows at all but not another user's requests.
    if (solicitante > 0)
        condicoes << QStringLiteral("ID_Resp_Solicitacao = ") + vx::sqlNumber(solicitante);
    if (responsavel > 0)
        condicoes << QStringLiteral("ID_Resp_Solucao = ") + vx::sqlNumber(responsavel);
    if (prioridade > 0)
        condicoes << QStringLiteral("Prioridade_para_Atendimento = ") + vx::sqlNumber(prioridade);
    // The requests of a user who is not of the IT staff are his own.
    if (!equipeTI_)
        condicoes << QStringLiteral("ID_Resp_Solicitacao = ") + vx::sqlNumber(frmMain->Entidade_Atual);
    QString sql = QStringLiteral("Select *  From IT_Solicitacao");
    // One of the IT staff choosing pending and type 2 gets "Where Data_Solucao Is Null    and
    // ID_IT_Tipo_Solicitacao = 2". If he gives just one date of a range and nothing else, the list
    // is empty, no "Where" is written and every request is selected.
    if (!condicoes.isEmpty())
        sql += QStringLiteral("  Where ") + condicoes.join(QStringLiteral("    and "));
    // 3.
    sSQL_Retorno = sql;
    // accept leads to done, which publishes sSQL_Retorno, so the member has to be assigned before
    // this call.
    accept();
}

// In Qt both accept and reject pass through here. When the window is dismissed without filtering,
// the property carries the member as it was, with no select in it, and the request window then
// keeps its list.
void TfrmIT_Solicitacao_Procura::done(int result)
{
    setProperty("sSQL_Retorno", sSQL_Retorno);
    QDialog::done(result);
}

// btnFiltrarClick of the request window opens the search by this text.
void registerWindows_UfrmIT_Solicitacao_Procura()
{
    vx::registerWindow<TfrmIT_Solicitacao_Procura>(QStringLiteral("TfrmIT_Solicitacao_Procura"));
}
