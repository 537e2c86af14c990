/*
 * Builds the filter controls that the finance report windows have in common and turns their state
 * into the choices and datasets the reports use. The builders hand the created widgets back
 * through reference parameters, so a window has to call them before the functions that read those
 * same widgets. The opening functions load the titles dataset, and the third-party search adds
 * rows to the list that a filter page shows in its grid.
 */
#include "client/finance/Listas_de_Relatorio.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QVariantList>

namespace Relatorio_de_Titulos_Janela {

vx::FormBuilder Lista_de_Filtro(vx::FormBuilder pagina, const char *grade, vx::DataSource &fonte, const char *procura, const char *apagar,
                                vx::DBGrid *&dbg, QPushButton *&btnProcura, QPushButton *&btnApagar, const std::function<void()> &procurar,
                                vx::ClientDataSet &dados)
{
    // The grid has to exist before the buttons are made, because the "Apagar" handler below copies
    // this pointer.
    dbg = pagina.add(QString::fromLatin1(grade), new vx::DBGrid(&fonte));
    dbg->setReadOnly(true);
    dbg->setMultiSelect(true);
    auto botoes = pagina.row();
    btnProcura = botoes.button(QString::fromLatin1(procura), QStringLiteral("..."), procurar);
    // "..." alone does not say what it does.
    vx::setHint(btnProcura, QStringLiteral("Procurar"));
    // The grid pointer is captured by value, but dados by reference: the dataset has to outlive
    // the button.
    btnApagar = botoes.button(QString::fromLatin1(apagar), QStringLiteral("Apagar"), [dbg, &dados] { Apagar_Selecionados(dbg, dados); });
    botoes.stretch();
    return botoes;
}

QGroupBox *Caixas_Contas_a_Receber(vx::FormBuilder &linha, QCheckBox *&Duplicatas, QCheckBox *&Cheques, QCheckBox *&DUT, QCheckBox *&Aviso_Debito,
                                   QCheckBox *&Aviso_Credito)
{
    auto receber = linha.group(QStringLiteral("grboxContas_a_Receber"), QStringLiteral("Contas à Receber"));
    auto receber1 = receber.row();
    Duplicatas = Caixa(receber1, "cbDuplicatas_Contas_Receber", "Títulos à Receber", true);
    Cheques = Caixa(receber1, "cbCheques_Contas_Receber", "Cheques à Receber", true);
    DUT = Caixa(receber1, "cbDUT_Contas_Receber", "Dupl. de Terceiros à Receber", true);
    auto receber2 = receber.row();
    Aviso_Debito = Caixa(receber2, "cbAviso_Debito_CR", "Avisos de Débito", true);
    Aviso_Credito = Caixa(receber2, "cbAviso_Credito_CR", "Avisos de Crédito");
    // The cast gives null if the builder's container is not a group box, so the caller's pointer
    // depends on group() having made one.
    return qobject_cast<QGroupBox *>(receber.container());
}

QList<int> Especies_a_Receber_Marcadas(const QCheckBox *Duplicatas, const QCheckBox *Cheques, const QCheckBox *DUT, const QCheckBox *Aviso_Debito,
                                       const QCheckBox *Aviso_Credito)
{
    QList<int> codigos;
    // The order of the pairs is the order of the result, not the numeric one: Duplicatas,
    // Aviso_Debito and Aviso_Credito ticked give 1, 8, 4. With no box ticked the list is empty.
    for (const auto &[caixa, codigo] : {std::pair{Duplicatas, 1}, std::pair{Cheques, 2}, std::pair{DUT, 3}, std::pair{Aviso_Debito, 8},
                                        std::pair{Aviso_Credito, 4}})
        if (caixa->isChecked())
            codigos << codigo;
    return codigos;
}

QGroupBox *Datas_dos_Titulos(vx::FormBuilder &form, vx::DBDateEdit *&Emissao_Inicial, vx::DBDateEdit *&Emissao_Final, vx::DBDateEdit *&Vencimento_Inicial,
                             vx::DBDateEdit *&Vencimento_Final, vx::DBDateEdit *&Pagamento_Inicial, vx::DBDateEdit *&Pagamento_Final)
{
    auto filtros = form.group(QStringLiteral("grboxFiltros"), QStringLiteral("Filtros"));
    auto datas = filtros.row();
    auto emissao = datas.group(QStringLiteral("grboxEmissao"), QStringLiteral("Data de Emissão")).row();
    Data(emissao, "De", "edtEmissao_Inicial", "edtEmissao_Final", Emissao_Inicial, Emissao_Final);
    // The group's builder is kept apart from its row, unlike the other two ranges, because the box
    // itself is returned at the end.
    auto vencimento = datas.group(QStringLiteral("grboxVencimento"), QStringLiteral("Data de Vencimento"));
    auto vencimento1 = vencimento.row();
    Data(vencimento1, "De", "edtVencimento_Inicial", "edtVencimento_Final", Vencimento_Inicial, Vencimento_Final);
    auto pagamento = datas.group(QStringLiteral("grboxPagamento"), QStringLiteral("Data de Pagamento")).row();
    Data(pagamento, "De", "edtPagamento_Inicial", "edtPagamento_Final", Pagamento_Inicial, Pagamento_Final);
    return qobject_cast<QGroupBox *>(vencimento.container());
}

void Periodos_e_Troca(Escolhas_de_Titulos &e, const vx::DBDateEdit *Emissao_Inicial, const vx::DBDateEdit *Emissao_Final,
                      const vx::DBDateEdit *Vencimento_Inicial, const vx::DBDateEdit *Vencimento_Final, const vx::DBDateEdit *Pagamento_Inicial,
                      const vx::DBDateEdit *Pagamento_Final, const QCheckBox *Mostrar_Troca, const QCheckBox *Somente_Troca)
{
    const auto periodo = [](const vx::DBDateEdit *de, const vx::DBDateEdit *ate, QDate &inicial, QDate &final_) {
        // A range with one date missing is not copied at all: both dates in e stay as the caller
        // left them, so e should arrive with its ranges unset.
        if (Completo(de, ate)) {
            inicial = de->date();
            final_ = ate->date();
        }
    };
    periodo(Emissao_Inicial, Emissao_Final, e.Emissao_Inicial, e.Emissao_Final);
    periodo(Vencimento_Inicial, Vencimento_Final, e.Vencimento_Inicial, e.Vencimento_Final);
    periodo(Pagamento_Inicial, Pagamento_Final, e.Pagamento_Inicial, e.Pagamento_Final);
    e.Mostrar_Operacoes_Troca = Mostrar_Troca->isChecked();
    e.Somente_Operacoes_Troca = Somente_Troca->isChecked();
}

void Abrir_Titulos_SFI(vx::ClientDataSet &Titulos, const QString &Sentenca)
{
    // Declared first so that it lives until the function returns, through the closing and either
    // way of opening.
    Mensagem_Aguarde aguarde;
    Titulos.close();
    // A dataset that already has a connection only needs the new select. One without it goes
    // through Abrir_Tabela, which also receives the module and the provider.
    if (Titulos.connection())
        Reabrir_Tabela(Titulos, Sentenca);
    else
        Abrir_Tabela(Titulos, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca);
}

bool Abrir_Titulos_do_Relatorio(vx::ClientDataSet &Titulos, const QString &Sentenca)
{
    // When no row comes, the dataset is left as opened, not closed; the caller only learns from
    // the result that there is nothing to print.
    Abrir_Titulos_SFI(Titulos, Sentenca);
    if (!Titulos.isEmpty())
        return true;
    vx::information(QStringLiteral("Não existem informações a serem impressas com estes parâmetros"));
    return false;
}

void Procurar_Terceiro_para(QWidget *Dono, vx::ClientDataSet &Lista)
{
    // The first function prepares the search window through its properties and the second reads
    // the choice from them. Lista is captured by reference, so it has to outlive the search.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [](QWidget &j) {
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4, 1});
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&Lista](QWidget &j) {
            const int id = j.property("ID_Terceiro_Selecionado").toInt();
            // An id of zero or less means no third party was chosen, and the list gets no row.
            if (id <= 0)
                return;
            // The person type decides whether the branches match: read from the chosen row.
            const QString tipo =
                Select_Generico_Valor_Geral(QStringLiteral("Select Tipo_de_Pessoa From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(id)).trimmed();
            // The values go in by position, so the list's fields must stand in this order: name,
            // person type, CNPJ/CPF. Terceiros later reads them by name.
            Lista.appendRecord({vx::Value(j.property("Razao_Social_Terceiro_Selecionado").toString()), vx::Value(tipo),
                                vx::Value(j.property("CNPJ_CPF_Selecionado").toString())});
        });
}

} // namespace Relatorio_de_Titulos_Janela
