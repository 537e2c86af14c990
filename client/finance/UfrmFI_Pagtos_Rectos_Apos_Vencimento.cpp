/*
 * Collects date ranges, companies, a third party and title species, and turns them into SQL
 * fragments for the report on titles settled after their due date. The first show narrows the
 * species to what the user's behaviour permits, and choosing a third party stores a ready-made id
 * list for later. On printing, the window first validates the dates and species, then fills a new
 * report object with the conditions, lets it fetch its data and previews it only if rows came
 * back. The window itself runs no select for the report's rows.
 */
#include "client/finance/UfrmFI_Pagtos_Rectos_Apos_Vencimento.h"

#include "client/finance/Escopo_Terceiro.h"
#include "client/finance/UrptFI_Pagtos_Rectos_Apos_Vencimento.h"
#include "client/shell/Procura_Terceiro.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace Pagtos_Apos_Vencimento_Janela {

// Creates a box that starts marked, so an untouched window asks for all companies and all seven
// species. The name is read as Latin-1, but the caption as UTF-8 because captions such as
// "Títulos" carry accents.
QCheckBox *marcado(vx::FormBuilder &onde, const char *nome, const char *titulo)
{
    QCheckBox *cb = onde.add(QString::fromLatin1(nome), new QCheckBox(QString::fromUtf8(titulo)));
    cb->setChecked(true);
    return cb;
}

// A date pair given at both ends.
bool Completo(const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_) { return !inicial->isEmpty() && !final_->isEmpty(); }

} // namespace Pagtos_Apos_Vencimento_Janela

TfrmFI_Pagtos_Rectos_Apos_Vencimento::TfrmFI_Pagtos_Rectos_Apos_Vencimento(QWidget *owner) : QDialog(owner)
{
    using Pagtos_Apos_Vencimento_Janela::marcado;
    setObjectName(QStringLiteral("frmFI_Pagtos_Rectos_Apos_Vencimento"));
    setWindowTitle(QStringLiteral("Relatório de Pagamentos Recebimentos Efetudos após Vencimento"));
    vx::FormBuilder form(this);
    // Builds one titled group with a "De" and an "até" date and returns both editors, first the
    // initial one and then the final one. The std::tie calls below rely on that order to fill the
    // right members.
    const auto par = [&](const char *grupo, const char *titulo, const char *inicial, const char *final_) {
        auto linha = form.group(QString::fromLatin1(grupo), QString::fromUtf8(titulo)).row();
        auto datas = std::make_pair(linha.field(QStringLiteral("De"), QString::fromLatin1(inicial), new vx::DBDateEdit()),
                                    linha.field(QStringLiteral("até"), QString::fromLatin1(final_), new vx::DBDateEdit()));
        linha.stretch();
        return datas;
    };
    std::tie(edtEmissao_Inicial, edtEmissao_Final) = par("gbEmissao", "Emissão", "edtEmissao_Inicial", "edtEmissao_Final");
    std::tie(edtVencimento_Inicial, edtVencimento_Final) = par("gbVencimento", "Vencimento", "edtVencimento_Inicial", "edtVencimento_Final");
    std::tie(edtPagamento_Inicial, edtPagamento_Final) = par("gbPagamento", "Pagamento", "edtPagamento_Inicial", "edtPagamento_Final");
    cbTodas_as_Filiais = marcado(form, "cbTodas_as_Filiais", "Todas as Filiais");
    auto terceiro = form.row();
    edtTerceiro = terceiro.field(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"), new QLineEdit());
    edtTerceiro->setReadOnly(true);
    btnTerceiro = terceiro.searchButton(QStringLiteral("btnTerceiro"), QStringLiteral("Procurar terceiro"), [this] { btnTerceiroClick(); });

    auto especies = form.row();
    auto receber = especies.group(QStringLiteral("gbContas_a_Receber"), QStringLiteral("Contas à Receber"));
    // The group box is kept so that FormShow can disable the whole side at once.
    gbContas_a_Receber = qobject_cast<QGroupBox *>(receber.container());
    cbTitulos_a_Receber = marcado(receber, "cbTitulos_a_Receber", "Títulos");
    cbCheques_a_Receber = marcado(receber, "cbCheques_a_Receber", "Cheques");
    cbDUT_a_Receber = marcado(receber, "cbDUT_a_Receber", "Duplicatas de Terceiros");
    auto pagar = especies.group(QStringLiteral("gbContas_a_Pagar"), QStringLiteral("Contas à Pagar"));
    gbContas_a_Pagar = qobject_cast<QGroupBox *>(pagar.container());
    cbTitulos_a_Pagar = marcado(pagar, "cbTitulos_a_Pagar", "Títulos");
    cbCheques_a_Pagar = marcado(pagar, "cbCheques_a_Pagar", "Cheques");
    // The two notices sit outside both groups, so closing the receivables or the payables leaves
    // them marked and available.
    cbAviso_Debito_Contas_Receber = marcado(form, "cbAviso_Debito_Contas_Receber", "Aviso de Débito");
    cbAviso_Credito_Contas_Pagar = marcado(form, "cbAviso_Credito_Contas_Pagar", "Aviso de Crédito");

    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmFI_Pagtos_Rectos_Apos_Vencimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // exchange returns the old flag, so FormShow runs on the first show only, and showing the
    // window again does not undo the marks the user has set.
    if (!std::exchange(shown_, true))
        FormShow();
}

// Unmarking and disabling are both needed: Montar_Filtro_Especies looks only at the marks, so a
// box that was disabled but still marked would keep its species in the report. With the
// receivables closed, the species left are 8, 5, 6 and 4.
void TfrmFI_Pagtos_Rectos_Apos_Vencimento::FormShow()
{
    const auto fechar = [](QGroupBox *grupo, std::initializer_list<QCheckBox *> caixas) {
        for (QCheckBox *cb : caixas)
            cb->setChecked(false);
        grupo->setEnabled(false);
    };
    namespace Comportamento = vx::domain::Comportamento;
    // The payables-only behaviour is tested first and the other one only if it is absent. A user
    // with both therefore loses the receivables but keeps the payables group.
    if (frmMain->Verificar_Comportamento_Entidade(Comportamento::Somente_Contas_a_Pagar, false))
        fechar(gbContas_a_Receber, {cbTitulos_a_Receber, cbCheques_a_Receber, cbDUT_a_Receber});
    else if (frmMain->Verificar_Comportamento_Entidade(Comportamento::Somente_Contas_a_Receber, false))
        fechar(gbContas_a_Pagar, {cbTitulos_a_Pagar, cbCheques_a_Pagar});
}

// Widens the chosen third party to all registrations with the same CNPJ/CPF, so titles booked
// under any of them are found. If parties 12 and 40 share the number, choosing either one stores
// "12,40".
void TfrmFI_Pagtos_Rectos_Apos_Vencimento::btnTerceiroClick()
{
    const int escolhido = Procurar_Terceiro(this, edtTerceiro);
    // A search that ends without a choice also drops the earlier one, so the next report is not
    // limited to any third party.
    if (escolhido <= 0) {
        ID_Terceiro_Procura = 0;
        edtTerceiro->clear();
        ID_Terceiro_Selecionado.clear();
        return;
    }
    ID_Terceiro_Procura = escolhido;
    const QString cnpj = Select_Generico_Valor_Geral(QStringLiteral("Select CNPJ_CPF From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(escolhido));
    QStringList ids;
    QDomDocument resposta;
    // The ids come back as XML, one "item" element per row. An empty or unreadable answer leaves
    // the list empty, and the chosen id is then used alone. Passing each id through toInt means
    // that only numbers can enter the In list.
    const QString xml =
        Select_Generico_XML_Geral(QStringLiteral("Select ID_Terceiro From PG_Terceiro Where CNPJ_CPF = ") + vx::sqlText(cnpj) + QStringLiteral(" Order By ID_Terceiro"));
    if (!xml.isEmpty() && Carregar_XML(resposta, xml))
        for (QDomElement item = resposta.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            ids << QString::number(item.firstChildElement(QStringLiteral("id_terceiro")).text().trimmed().toInt());
    // The chosen party stands for itself when its number matches no row (an empty CNPJ/CPF).
    if (ids.isEmpty())
        ids << QString::number(escolhido);
    // This text goes into the In condition unchanged, so it must stay either empty or a
    // comma-separated list of numbers.
    ID_Terceiro_Selecionado = ids.join(QLatin1Char(','));
}

// With only the two cheque boxes marked, the result is "and T.ID_Especie_Titulo In (2, 6)" after
// its leading spaces. The print handler also uses the empty result to detect that nothing is
// marked.
QString TfrmFI_Pagtos_Rectos_Apos_Vencimento::Montar_Filtro_Especies() const
{
    // Ties each box to its species code. The order here is the order of the codes in the
    // condition: first 1, 2, 3 and 8, then 5, 6 and 4. A new species box must be added here to
    // have any effect.
    const std::pair<const QCheckBox *, int> especies[] = {{cbTitulos_a_Receber, 1}, {cbCheques_a_Receber, 2}, {cbDUT_a_Receber, 3},
                                                          {cbAviso_Debito_Contas_Receber, 8}, {cbTitulos_a_Pagar, 5}, {cbCheques_a_Pagar, 6},
                                                          {cbAviso_Credito_Contas_Pagar, 4}};
    QStringList marcadas;
    for (const auto &[cb, especie] : especies)
        if (cb->isChecked())
            marcadas << QString::number(especie);
    return marcadas.isEmpty() ? QString() : QStringLiteral("   and T.ID_Especie_Titulo In (") + marcadas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Every fragment begins with "and", so the report has to place it after an existing Where
// condition. The date conditions are appended to whatever the report already holds, so it must be
// a new object; a reused one would gather the ranges of earlier prints.
void TfrmFI_Pagtos_Rectos_Apos_Vencimento::Montar_Condicoes(TrptFI_Pagtos_Rectos_Apos_Vencimento &relatorio) const
{
    using Pagtos_Apos_Vencimento_Janela::Completo;
    relatorio.Sentenca_SQL_Filiais = QStringLiteral("   and ") + Condicao_Empresas(QStringLiteral("T.ID_Empresa"), cbTodas_as_Filiais->isChecked(), false);
    relatorio.Sentenca_SQL_Especie_Titulo = Montar_Filtro_Especies();
    // A range counts only when both ends are given; a half-filled pair is silently left out. The
    // column placeholder occurs twice in the text and both places receive the same column.
    const auto periodo = [&](const QString &coluna, const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_) {
        if (Completo(inicial, final_))
            relatorio.Sentenca_SQL_Datas += QStringLiteral("   and %1 >= %2 and %1 <= %3").arg(coluna, vx::sqlDate(inicial->date()), vx::sqlPeriodEnd(final_->date()));
    };
    periodo(QStringLiteral("T.Data_Emissao"), edtEmissao_Inicial, edtEmissao_Final);
    periodo(QStringLiteral("T.Data_Vencimento"), edtVencimento_Inicial, edtVencimento_Final);
    // The payment date belongs to alias D while the other conditions use T, so the report's select
    // must provide both aliases.
    periodo(QStringLiteral("D.Data_do_Movimento"), edtPagamento_Inicial, edtPagamento_Final);
    if (!ID_Terceiro_Selecionado.isEmpty())
        relatorio.Sentenca_SQL_Terceiro = QStringLiteral("   and T.ID_Terceiro In (") + ID_Terceiro_Selecionado + QLatin1Char(')');
}

void TfrmFI_Pagtos_Rectos_Apos_Vencimento::btnImprimirClick()
{
    using Pagtos_Apos_Vencimento_Janela::Completo;
    // One complete range is enough. With a full due range and only the first emission date, the
    // report runs on the due range alone.
    if (!Completo(edtEmissao_Inicial, edtEmissao_Final) && !Completo(edtVencimento_Inicial, edtVencimento_Final) &&
        !Completo(edtPagamento_Inicial, edtPagamento_Final)) {
        vx::information(QStringLiteral("Necessário Informar um Intervalo de Datas Válido"));
        return;
    }
    // This must stop the print, because an empty filter means no species condition at all: the
    // report would then cover every species, including those closed to the user.
    if (Montar_Filtro_Especies().isEmpty()) {
        vx::information(QStringLiteral("Necessário Selecionar a Espécie do Título"));
        return;
    }
    // A new report for each click starts with empty conditions, as Montar_Condicoes needs. The
    // conditions have to be set before the data is fetched, and the emptiness test makes sense
    // only after that.
    TrptFI_Pagtos_Rectos_Apos_Vencimento relatorio(this);
    Montar_Condicoes(relatorio);
    relatorio.Buscar_Dados_Para_o_Relatorio();
    if (relatorio.cdsTitulos_Pagos_Recebidos_Posterior_Vencimento.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas"));
        return;
    }
    relatorio.Visualizar();
}

void registerWindows_UfrmFI_Pagtos_Rectos_Apos_Vencimento()
{
    vx::registerWindow<TfrmFI_Pagtos_Rectos_Apos_Vencimento>(QStringLiteral("TfrmFI_Pagtos_Rectos_Apos_Vencimento"));
}
