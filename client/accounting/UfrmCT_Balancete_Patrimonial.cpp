/*
 * Gathers the choices for a trial balance, sends them as one XML command and turns the answer into
 * report rows. The accounts come either from ticked groups or from the chosen list, which exclude
 * each other. btnImprimirClick does the work in a fixed order: input checks, companies, a check
 * for opening balances, the command, the report. Empresas_a_Serem_Filtradas, rebuilt on each run
 * that passes the input checks, ties these steps together, since the queries, the request and the
 * report all use it. A failed check shows a message and leaves the window open.
 */
#include "client/accounting/UfrmCT_Balancete_Patrimonial.h"

#include "client/accounting/Periodo_Contabil.h"
#include "client/accounting/Selecao_de_Contas.h"
#include "client/accounting/UrptCT_Balancete_Patrimonial.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>

namespace Balancete_Patrimonial {

QString Texto(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString().trimmed(); }

// The ids of the companies the select lists, joined.
QString Ids_das_Empresas(vx::ClientDataSet &cdsPG_Empresa, const QString &Sentenca, const QString &Separador)
{
    // The dataset is reused from one run to the next with a different select, so it is closed
    // before being opened again. A select without rows gives an empty text.
    cdsPG_Empresa.close();
    Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"), Sentenca);
    QStringList ids;
    for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next())
        ids << Texto(cdsPG_Empresa, "ID_Empresa");
    return ids.join(Separador);
}

} // namespace Balancete_Patrimonial

TfrmCT_Balancete_Patrimonial::TfrmCT_Balancete_Patrimonial(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Balancete_Patrimonial"));
    setWindowTitle(QStringLiteral("Balancete Patrimonial"));
    // The list needs its fields before the grid is bound to it and before a ticked group box can
    // empty it.
    Criar_Contas_Selecionadas(RxMDCT_Contas_Selecionadas);
    dsCT_Contas_Selecionadas.setDataSet(&RxMDCT_Contas_Selecionadas);

    vx::FormBuilder form(this);
    // No period chosen at first: the year lookup stands on nothing, the month list is empty.
    const Periodo_Contabil periodo = Montar_Periodo_Contabil(form, cdsCT_Ano, cdsCT_Ano_Mes, false);
    dblkpAno = periodo.Ano;
    dblkpMes = periodo.Mes;
    auto datas = form.group(QStringLiteral("gbEmissao_por_Data"), QStringLiteral("Emissão por Data")).row();
    edtData_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
    edtData_Final = datas.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
    datas.stretch();
    // textEdited fires for the user's typing but not for text set by code, so filling the date
    // from the program would leave the lookups alone.
    QObject::connect(edtData_Inicial, &QLineEdit::textEdited, this, [this] { edtData_InicialChange(); });

    auto opcoes = form.group(QStringLiteral("gbOpcoes"), QStringLiteral("Opções"));
    auto empresas = opcoes.row();
    cbTodas_as_Filiais = Caixa_de_Opcao(empresas, QStringLiteral("cbTodas_as_Filiais"), QStringLiteral("Todas as Filiais"));
    cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas =
        Caixa_de_Opcao(empresas, QStringLiteral("cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas"),
                       QStringLiteral("Todas as Empresas / Ignorar Grupos de Empresas"));
    empresas.stretch();
    // Ticking one box unticks the other. That second toggle arrives with false and does nothing,
    // so the two handlers cannot chase each other. Both may be off, which means the current
    // company alone.
    for (const auto &par : {std::pair{cbTodas_as_Filiais, cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas},
                            std::pair{cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas, cbTodas_as_Filiais}})
        QObject::connect(par.first, &QCheckBox::toggled, this, [outra = par.second](bool marcada) {
            if (marcada)
                outra->setChecked(false);
        });
    auto contas = opcoes.row();
    cbSomente_Contas_de_Lancamento = Caixa_de_Opcao(contas, QStringLiteral("cbSomente_Contas_de_Lancamento"),
                                                    QStringLiteral("Somente Contas de Lançamento"));
    cbContas_de_Resultado_com_Saldo_Zerado =
        Caixa_de_Opcao(contas, QStringLiteral("cbContas_de_Resultado_com_Saldo_Zerado"),
                       QStringLiteral("Contas de Resultado devem possuir Saldo Inicial Zerado"));
    contas.stretch();
    auto impressao = opcoes.row();
    cbConta_Contabil_Referenciada = Caixa_de_Opcao(impressao, QStringLiteral("cbConta_Contabil_Referenciada"),
                                                   QStringLiteral("Listar Conta Contábil Referenciada"));
    cbDetalhar_Balancete_por_Centro_de_Custo =
        Caixa_de_Opcao(impressao, QStringLiteral("cbDetalhar_Balancete_por_Centro_de_Custo"),
                       QStringLiteral("Detalhar Balancete por Centro de Custo"));
    impressao.stretch();
    auto encerramento = opcoes.row();
    cbIgnorar_Lanctos_de_Encerramento_do_Exercicio =
        Caixa_de_Opcao(encerramento, QStringLiteral("cbIgnorar_Lanctos_de_Encerramento_do_Exercicio"),
                       QStringLiteral("Ignorar Lançamentos de Encerramento do Exercício"));
    encerramento.stretch();

    // btnSelecionar_Contas is handed over as the member itself, so the handlers see the button
    // assigned to it further down. A copy of the pointer taken here would never be updated.
    grupos_ = Montar_Grupos_de_Conta(form, this, btnSelecionar_Contas, RxMDCT_Contas_Selecionadas);
    // The indexes follow the order in which Montar_Grupos_de_Conta creates the boxes, so a change
    // there must be repeated here.
    cbAtivo = grupos_[0];
    cbPassivo = grupos_[1];
    cbReceitas = grupos_[2];
    cbDespesas = grupos_[3];
    cbTransitorias = grupos_[4];
    cbAuxiliares = grupos_[5];

    auto selecao = form.group(QStringLiteral("gbSelecao_de_Contas"), QStringLiteral("Seleção de Contas Contábeis"));
    dbgContas_Selecionadas =
        selecao.add(QStringLiteral("dbgContas_Selecionadas"), new vx::DBGrid(&dsCT_Contas_Selecionadas), QStringLiteral("Seleção de Contas Contábeis"));
    dbgContas_Selecionadas->setReadOnly(true);
    auto botoes = form.row();
    btnSelecionar_Contas = botoes.button(QStringLiteral("btnSelecionar_Contas"), QStringLiteral("Selecionar Contas"), [this] { btnSelecionar_ContasClick(); });
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

// A typed first date stands for the period: the lookups are cleared.
void TfrmCT_Balancete_Patrimonial::edtData_InicialChange()
{
    // A complete period is preferred over the dates in btnImprimirClick. If the lookups kept their
    // values, the typed dates would not decide the year, the month or the report's title.
    dblkpAno->setKeyValue(vx::Value());
    dblkpMes->setKeyValue(vx::Value());
}

void TfrmCT_Balancete_Patrimonial::btnSelecionar_ContasClick()
{
    // True lets the search offer totalling accounts as well as posting accounts.
    Acrescentar_Contas_da_Procura(this, RxMDCT_Contas_Selecionadas, true);
}

void TfrmCT_Balancete_Patrimonial::btnImprimirClick()
{
    namespace B = Balancete_Patrimonial;
    const QStringList contas = Codigos_das_Contas(RxMDCT_Contas_Selecionadas);
    const QStringList grupos = Grupos_Marcados(grupos_);
    // 1. to 4.
    if (contas.isEmpty() && grupos.isEmpty()) {
        vx::information(QStringLiteral("Pelo menos um Grupo de Contas deve ser selecionado!"));
        return;
    }
    const Periodo_Contabil periodo{dblkpAno, dblkpMes};
    // Both parts are needed: a year without a month does not count as a period, and the dates must
    // then supply it.
    const bool periodo_valido = periodo.Ano_Escolhido() > 0 && periodo.Mes_Escolhido() > 0;
    const bool inicial = !edtData_Inicial->isEmpty(), final_ = !edtData_Final->isEmpty();
    if (!periodo_valido && !inicial && !final_) {
        vx::information(QStringLiteral("Obrigatório informar um período ou Data de Emissão válidos"));
        return;
    }
    if (inicial && !final_) {
        vx::information(QStringLiteral("Obrigatório informar uma Data Final quando informada uma Data Inicial!"));
        return;
    }
    // Two cases share this message: dates in different years, and a final date without a first
    // one, which is refused even when a valid period is chosen. A range from December into January
    // fails, while January to March of one year passes. Beyond this point a run has a valid
    // period, or both dates, or all of them.
    if ((inicial && final_ && edtData_Inicial->date().year() != edtData_Final->date().year()) || (final_ && !inicial)) {
        vx::information(QStringLiteral("A Data Inicial e a Final devem pertencer ao mesmo ANO!!!"));
        return;
    }
    // 5. and 6., afresh on every run.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    QString cabecalho;
    // The single arg call fills both places marked %1. If companies 3, 4 and 5 share a group and 3
    // is current, the result is "3, 4, 5". If the current company's ID_Empresa_Grupo is null, the
    // comparison with null matches no row and only the test on ID_Empresa finds it.
    if (cbTodas_as_Filiais->isChecked()) {
        // A company of no group is a group of its own.
        Empresas_a_Serem_Filtradas = B::Ids_das_Empresas(
            cdsPG_Empresa,
            QStringLiteral("Select ID_Empresa  From PG_Empresa  Where ID_Empresa = %1     or ID_Empresa_Grupo = (Select ID_Empresa_Grupo  From PG_Empresa  Where ID_Empresa = %1)"
                           "  Order By ID_Empresa")
                .arg(empresa),
            QStringLiteral(", "));
        cabecalho = Empresas_no_Cabecalho(true);
    } else if (cbTodas_as_Empresas_Ignorar_Grupos_de_Empresas->isChecked()) {
        Empresas_a_Serem_Filtradas =
            B::Ids_das_Empresas(cdsPG_Empresa, QStringLiteral("Select ID_Empresa  From PG_Empresa  Order By ID_Empresa"), QStringLiteral(","));
        cabecalho = QStringLiteral("Vandrelux - Todas as Empresas");
    } else {
        Empresas_a_Serem_Filtradas = empresa;
        cabecalho = Empresas_no_Cabecalho(false);
    }
    // 7.
    const int ano = periodo_valido ? periodo.Ano_Escolhido() : edtData_Inicial->date().year();
    // Without a valid period the checks above guarantee a first date. A run from March to May
    // therefore looks for the balances of March, the month in which it starts.
    const int mes = periodo_valido ? periodo.Mes_Escolhido() : edtData_Inicial->date().month();
    // 8. Every account of the run needs the month's balance.
    QString condicao;
    // Ticked groups take precedence over the list. Groups 1 and 3 give "A.ID_Plano_Conta_Grupo In
    // (1, 3)". In the other branch contas cannot be empty, because the first check has already
    // refused a run with neither.
    if (!grupos.isEmpty())
        condicao = QStringLiteral("A.ID_Plano_Conta_Grupo In (%1)").arg(grupos.join(QStringLiteral(", ")));
    else
        condicao = QStringLiteral("A.ID_Conta_Contabil In (%1)").arg(Lista_Quotada(contas));
    // Narrows the balance check in the same way as the report, so a totalling account without a
    // balance does not stop a run limited to posting accounts.
    if (cbSomente_Contas_de_Lancamento->isChecked())
        condicao += QStringLiteral("    and A.Lancamento_ou_Totalizadora = ") + vx::sqlText(QStringLiteral("L"));
    // Counts account and company pairs that have no CT_Ano_Mes_Saldo row for the month. If an
    // account exists in companies 3 and 4 but lacks its balance in 4, the count is 1 and the run
    // stops. The four values go in through one arg call, so a percent mark inside an account code
    // in condicao is not taken for a placeholder.
    const QString sem_saldo = Select_Generico_Valor_SCT(
        QStringLiteral("Select IsNull(Count(*), 0) as Contas_sem_Saldo_Inicial  From CT_Plano_Conta A  Where A.ID_Empresa In (%1)    and %2"
                       "    and Not Exists (Select 1  From CT_Ano_Mes_Saldo S  Where S.ID_Empresa = A.ID_Empresa"
                       "    and S.ID_Conta_Contabil = A.ID_Conta_Contabil    and S.Ano = %3    and S.Mes = %4)")
            .arg(Empresas_a_Serem_Filtradas, condicao, vx::sqlNumber(ano), vx::sqlNumber(mes)));
    if (sem_saldo.trimmed().toLongLong() > 0) {
        vx::information(QStringLiteral("Totalização Mensal não efetuada para as Empresas selecionadas!"));
        return;
    }
    // 9.
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("processar_balancete_patrimonial"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("empresas_a_serem_filtradas"), Empresas_a_Serem_Filtradas);
    // Sends what the lookups hold, not the ano and mes worked out above. A run by dates with empty
    // lookups leaves both elements out and is described by data_inicial and data_final alone.
    if (periodo.Ano_Escolhido() > 0)
        Adicionar_Elemento_XML(pedido, QStringLiteral("ano"), vx::sqlNumber(periodo.Ano_Escolhido()));
    if (periodo.Mes_Escolhido() > 0)
        Adicionar_Elemento_XML(pedido, QStringLiteral("mes"), vx::sqlNumber(periodo.Mes_Escolhido()));
    if (inicial)
        Adicionar_Elemento_XML(pedido, QStringLiteral("data_inicial"), edtData_Inicial->date().toString(QStringLiteral("dd/MM/yyyy")));
    if (final_)
        Adicionar_Elemento_XML(pedido, QStringLiteral("data_final"), edtData_Final->date().toString(QStringLiteral("dd/MM/yyyy")));
    // The request carries its yes or no options as text, "-1" for ticked and "0" for not ticked.
    const auto opcao = [](const QCheckBox *c) { return c->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"); };
    // This element and contas_a_serem_filtradas are both sent every time, one of them empty,
    // because ticking a group clears the chosen list.
    Adicionar_Elemento_XML(pedido, QStringLiteral("grupos_de_contas_selecionados"), grupos.join(QStringLiteral(", ")));
    Adicionar_Elemento_XML(pedido, QStringLiteral("somente_contas_de_lancamento"), opcao(cbSomente_Contas_de_Lancamento));
    Adicionar_Elemento_XML(pedido, QStringLiteral("contas_de_resultado_com_saldo_inicial_zerado"), opcao(cbContas_de_Resultado_com_Saldo_Zerado));
    // Bare codes joined by ", ", unlike the quoted literals that Lista_Quotada makes for the
    // balance check.
    Adicionar_Elemento_XML(pedido, QStringLiteral("contas_a_serem_filtradas"), contas.join(QStringLiteral(", ")));
    Adicionar_Elemento_XML(pedido, QStringLiteral("ignorar_lanctos_de_encerramento_do_exercicio"),
                           opcao(cbIgnorar_Lanctos_de_Encerramento_do_Exercicio));
    // Declared outside the block so that it outlives the wait message, which is destroyed at the
    // closing brace, before any of the message boxes below can appear.
    Resposta_Comando resposta;
    {
        Mensagem_Aguarde aguarde;
        resposta = Executar_Comando(Enviar_Comando_SCT, pedido);
    }
    // Stored before the answer is examined, so an empty or refused one replaces the previous
    // result too.
    frmMain->Resultado_XML = resposta.Xml;
    if (resposta.Texto.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Não existem informações a serem impressas"));
        return;
    }
    // A refusal is no trial balance: it is shown instead of a report.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // 10. to 12.
    TrptCT_Balancete_Patrimonial relatorio(this);
    relatorio.Listar_Contas_Referenciadas = cbConta_Contabil_Referenciada->isChecked();
    // Follows the same preference as ano and mes, so the printed period agrees with the month
    // whose balances were checked.
    if (periodo_valido)
        relatorio.Periodo = dblkpMes->displayValue() + QStringLiteral(" / ") + QString::number(periodo.Ano_Escolhido());
    else
        relatorio.Periodo = QStringLiteral("Período: ") + edtData_Inicial->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
                            + edtData_Final->date().toString(QStringLiteral("dd/MM/yyyy"));
    relatorio.Ano_Selecionado = ano;
    relatorio.Mes_Selecionado = mes;
    relatorio.Empresa = cabecalho;
    relatorio.Somente_Contas_de_Lancamento = cbSomente_Contas_de_Lancamento->isChecked();
    // A reference to the report's own dataset: the rows appended below go straight into what is
    // printed.
    vx::ClientDataSet &linhas = relatorio.RxMDBalancete_Patrimonial_Relatorio;
    const auto filho = [](const QDomElement &e, const char *nome) { return e.firstChildElement(QString::fromLatin1(nome)).text(); };
    // Dots are removed as thousands separators before conversion, so "1.234,56" reaches
    // strToDecimalDef as "1234,56". A missing element reads as empty text, and text that cannot be
    // converted falls back to vx::Decimal().
    const auto valor = [&filho](const QDomElement &e, const char *nome) { return vx::strToDecimalDef(filho(e, nome).remove(QLatin1Char('.')), vx::Decimal()); };
    // Visits the root's children of this name and passes over others. If there are none, the
    // report is still shown, without rows.
    for (QDomElement e = resposta.Xml.documentElement().firstChildElement(QStringLiteral("dados_do_balancete")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("dados_do_balancete"))) {
        const QString codigo = filho(e, "id_conta_contabil").trimmed();
        // Runs one query per row of the answer, whether or not the referenced account will be
        // listed. The lowest company number with a non-null value wins: if company 3 has null and
        // company 4 has a code, the code of 4 is used. If no company has one, the text is empty.
        const QString referenciada = Select_Generico_Valor_SCT(
                                         QStringLiteral("Select Top 1 ECD_COD_CTA_REF  From CT_Plano_Conta  Where ID_Empresa In (%1)    and ID_Conta_Contabil = %2"
                                                        "    and ECD_COD_CTA_REF Is Not Null  Order By ID_Empresa")
                                             .arg(Empresas_a_Serem_Filtradas, vx::sqlText(codigo)))
                                         .trimmed();
        linhas.append();
        linhas.fieldByName(QStringLiteral("ID_Conta_Contabil"))->setAsString(codigo);
        linhas.fieldByName(QStringLiteral("Descricao_Conta_Contabil"))->setAsString(filho(e, "descricao_conta_contabil").trimmed());
        linhas.fieldByName(QStringLiteral("Tipo_de_Conta_Contabil"))->setAsString(filho(e, "tipo_de_conta_contabil").trimmed());
        linhas.fieldByName(QStringLiteral("Lancamento_ou_Totalizadora"))->setAsString(filho(e, "lancamento_ou_totalizadora").trimmed());
        linhas.fieldByName(QStringLiteral("Saldo_Inicial"))->setAsDecimal(valor(e, "saldo_inicial"));
        linhas.fieldByName(QStringLiteral("Total_de_Debitos"))->setAsDecimal(valor(e, "total_de_debitos"));
        linhas.fieldByName(QStringLiteral("Total_de_Creditos"))->setAsDecimal(valor(e, "total_de_creditos"));
        linhas.fieldByName(QStringLiteral("ECD_COD_CTA_REF"))->setAsString(referenciada);
        linhas.post();
    }
    // Appending leaves the cursor on the last row, so it is moved back to the start before the
    // report is shown.
    linhas.first();
    relatorio.Detalhar_Balancete_por_Centro_de_Custo = cbDetalhar_Balancete_por_Centro_de_Custo->isChecked();
    relatorio.Empresas_Selecionadas = Empresas_a_Serem_Filtradas;
    // Every input of the report, rows included, has to be set by now. The report is a local
    // object, destroyed when this method ends.
    relatorio.Visualizar();
    // Closes the window only after Visualizar returns; the earlier exits leave it open so the
    // choices can be corrected.
    accept();
}

void registerWindows_UfrmCT_Balancete_Patrimonial()
{
    // The registered text is the key under which the window registry opens this window.
    vx::registerWindow<TfrmCT_Balancete_Patrimonial>(QStringLiteral("TfrmCT_Balancete_Patrimonial"));
}
