/*
 * Collects the filters for the commission report on receivable titles and prints it in one of two
 * models. Printing runs in a fixed order: Validar_Parametros refuses incomplete choices, Escolhas
 * copies the widgets and the listed representatives into a plain structure, a select builder turns
 * that into sSQL, and the rows opened in cdsFI_Titulo are handed to the report. The model chosen
 * in rgModelo decides both the select and the report class, which have to agree. Most widgets and
 * shared rules come from the helpers in Relatorio_de_Titulos_Janela.
 */
#include "client/finance/UfrmFI_Relatorio_de_Titulos_Comissoes.h"

#include "client/finance/Listas_de_Relatorio.h"
#include "client/finance/UrptFI_Relatorio_de_Titulos_Comissoes.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

TfrmFI_Relatorio_de_Titulos_Comissoes::TfrmFI_Relatorio_de_Titulos_Comissoes(QWidget *owner) : QDialog(owner)
{
    namespace J = Relatorio_de_Titulos_Janela;
    setObjectName(QStringLiteral("frmFI_Relatorio_de_Titulos_Comissoes"));
    setWindowTitle(QStringLiteral("Relatório de Títulos à Recber (Comissões)"));
    using FT = vx::FieldType;
    // The order of these fields matters: btnProcura_RepresentanteClick appends its values by
    // position. The identifier is hidden in the grid, but it is the field that reaches the select.
    vx::declareFields(RxMDPG_Representante_Selecionado, {{"CNPJ_CPF_Representante", "CNPJ/CPF", FT::String, 15, vx::Hidden},
                                                         {"Nome_Razao_Representante", "Representante", FT::String, 60},
                                                         {"ID_Representante", "ID_Representante", FT::Integer, 0, vx::Hidden}});
    RxMDPG_Representante_Selecionado.createDataSet();
    dsPG_Representante_Selecionado.setDataSet(&RxMDPG_Representante_Selecionado);

    vx::FormBuilder form(this);
    auto especies = form.row();
    grboxContas_a_Receber = J::Caixas_Contas_a_Receber(especies, cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber,
                                                       cbAviso_Debito_CR, cbAviso_Credito_CR);
    J::Situacao_e_Filiais(especies, cbTitulo_Aberto, cbTitulo_Baixado, cbTodas_as_Filiais);

    J::Datas_dos_Titulos(form, edtEmissao_Inicial, edtEmissao_Final, edtVencimento_Inicial, edtVencimento_Final, edtPagamento_Inicial, edtPagamento_Final);

    auto escolhas = form.row();
    auto modelo = escolhas.group(QStringLiteral("rgModelo"), QStringLiteral("Modelo"));
    rbResumido = J::Opcao(modelo, "rbResumido", "Resumido");
    rbDetalhado = J::Opcao(modelo, "rbDetalhado", "Detalhado");
    rgModelo = new QButtonGroup(this);
    // The ids given here are what Detalhado() tests: 0 for the summary, 1 for the detailed model.
    // Changing them without changing that test would print the wrong model.
    rgModelo->addButton(rbResumido, 0);
    rgModelo->addButton(rbDetalhado, 1);
    // One model is checked from the start; with none checked, checkedId() would be -1.
    rbResumido->setChecked(true);
    auto troca = escolhas.group(QStringLiteral("grboxTroca"), QStringLiteral("Troca"));
    cbMostrar_Operacoes_Troca = J::Caixa(troca, "cbMostrar_Operacoes_Troca", "Mostrar Operações de Troca");
    cbSomente_Operacoes_Troca = J::Caixa(troca, "cbSomente_Operacoes_Troca", "Somente Operações de Troca");

    auto paginas = form.tabs(QStringLiteral("pcFiltros"));
    pcFiltros = paginas.widget();
    // The helper creates the grid and both buttons and hands them back through the pointer
    // arguments; this window supplies only the search action.
    J::Lista_de_Filtro(paginas.page(QStringLiteral("tsRepresentante"), QStringLiteral("Representante")), "dbgRepresentante",
                       dsPG_Representante_Selecionado, "btnProcura_Representante", "btnApagar_Representante", dbgRepresentante,
                       btnProcura_Representante, btnApagar_Representante, [this] { btnProcura_RepresentanteClick(); }, RxMDPG_Representante_Selecionado);

    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    // The clicked signal comes from the user's action and not from setChecked, so code that sets
    // the box has to call the handler itself.
    QObject::connect(cbSomente_Operacoes_Troca, &QCheckBox::clicked, this, [this] { cbSomente_Operacoes_TrocaClick(); });
}

bool TfrmFI_Relatorio_de_Titulos_Comissoes::Detalhado() const { return rgModelo->checkedId() == 1; }

void TfrmFI_Relatorio_de_Titulos_Comissoes::cbSomente_Operacoes_TrocaClick()
{
    Relatorio_de_Titulos_Janela::Somente_Operacoes_Troca(cbSomente_Operacoes_Troca, cbMostrar_Operacoes_Troca);
}

void TfrmFI_Relatorio_de_Titulos_Comissoes::btnProcura_RepresentanteClick()
{
    // Both locals are filled by the callback from properties of the search window and read as soon
    // as open returns. If nothing was chosen the id stays 0 and no row is added.
    int escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &j) {
        escolhido = j.property("Representante_Selecionado").toInt();
        nome = j.property("Descricao_Representante_Selecionado").toString();
    });
    if (escolhido > 0)
        RxMDPG_Representante_Selecionado.appendRecord({vx::Value(), vx::Value(nome), vx::Value(escolhido)});
}

bool TfrmFI_Relatorio_de_Titulos_Comissoes::Validar_Parametros()
{
    namespace J = Relatorio_de_Titulos_Janela;
    // The tests go from general to specific and stop at the first message. The first one refuses
    // only a window with nothing filled in at all. With just "Todas as Filiais" ticked, for
    // example, it passes, and the missing species is reported by the next test.
    const QList<const vx::DBDateEdit *> datas = {edtEmissao_Inicial, edtEmissao_Final, edtVencimento_Inicial, edtVencimento_Final, edtPagamento_Inicial,
                                                 edtPagamento_Final};
    const QList<const QCheckBox *> especies = {cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber, cbAviso_Debito_CR,
                                               cbAviso_Credito_CR};
    const auto marcada = [](const QCheckBox *c) { return c->isChecked(); };
    const bool alguma_especie = std::any_of(especies.begin(), especies.end(), marcada);
    if (std::all_of(datas.begin(), datas.end(), [](const vx::DBDateEdit *d) { return d->isEmpty(); }) && !alguma_especie &&
        !cbTitulo_Aberto->isChecked() && !cbTitulo_Baixado->isChecked() && !cbTodas_as_Filiais->isChecked()) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        return false;
    }
    if (!alguma_especie) {
        vx::information(QStringLiteral("Necessário Informar o Tipo de Título à Receber"));
        return false;
    }
    if (!cbTitulo_Aberto->isChecked() && !cbTitulo_Baixado->isChecked()) {
        vx::information(QStringLiteral("Necessário Informar a Situação do Título"));
        return false;
    }
    // One range accepted by Completo is enough, whichever of issue, due or payment date it is; the
    // message appears only when all three fail.
    if (!J::Completo(edtEmissao_Inicial, edtEmissao_Final) && !J::Completo(edtVencimento_Inicial, edtVencimento_Final) &&
        !J::Completo(edtPagamento_Inicial, edtPagamento_Final)) {
        vx::information(QStringLiteral("Necessário Informar o Período a ser Impresso"));
        return false;
    }
    // The summary may run without representatives, so the list is demanded only for the detailed
    // model.
    if (Detalhado() && RxMDPG_Representante_Selecionado.isEmpty()) {
        vx::information(QStringLiteral("Para impressão do relatório detalhado é necessário selecionar pelo menos um representante!"));
        return false;
    }
    return true;
}

Escolhas_de_Comissoes TfrmFI_Relatorio_de_Titulos_Comissoes::Escolhas()
{
    namespace J = Relatorio_de_Titulos_Janela;
    Escolhas_de_Comissoes e;
    // A reference into e, so everything set through t ends up in the structure returned.
    Escolhas_de_Titulos &t = e.Titulos;
    t.Especies = J::Especies_a_Receber_Marcadas(cbDuplicatas_Contas_Receber, cbCheques_Contas_Receber, cbDUT_Contas_Receber, cbAviso_Debito_CR,
                                                cbAviso_Credito_CR);
    t.Aberto = cbTitulo_Aberto->isChecked();
    t.Baixado = cbTitulo_Baixado->isChecked();
    t.Todas_as_Filiais = cbTodas_as_Filiais->isChecked();
    // Without a main window the company is 0.
    t.Empresa_Atual = frmMain ? frmMain->Empresa_Atual : 0;
    J::Periodos_e_Troca(t, edtEmissao_Inicial, edtEmissao_Final, edtVencimento_Inicial, edtVencimento_Final, edtPagamento_Inicial, edtPagamento_Final,
                        cbMostrar_Operacoes_Troca, cbSomente_Operacoes_Troca);
    // Walking the list moves its cursor, which ends past the last row; this is why the method is
    // not const. An empty list leaves Representantes empty, which Validar_Parametros lets through
    // only for the summary.
    for (RxMDPG_Representante_Selecionado.first(); !RxMDPG_Representante_Selecionado.eof(); RxMDPG_Representante_Selecionado.next())
        e.Representantes << RxMDPG_Representante_Selecionado.fieldByName(QStringLiteral("ID_Representante"))->asInteger();
    return e;
}

void TfrmFI_Relatorio_de_Titulos_Comissoes::btnImprimirClick()
{
    if (Validar_Parametros())
        Gerar_Relatorio_Comissoes();
}

void TfrmFI_Relatorio_de_Titulos_Comissoes::Gerar_Relatorio_Comissoes()
{
    // Read once, so that the select and the report class below cannot follow different models.
    const bool detalhado = Detalhado();
    const Escolhas_de_Comissoes e = Escolhas();
    sSQL = detalhado ? Sentenca_Comissoes_Detalhado(e) : Sentenca_Comissoes_Resumido(e);
    // When the helper returns false nothing is printed; sSQL still holds the select that was
    // tried.
    if (!Relatorio_de_Titulos_Janela::Abrir_Titulos_do_Relatorio(cdsFI_Titulo, sSQL))
        return;
    if (detalhado) {
        TrptFI_Relatorio_de_Titulos_Comissoes relatorio(this);
        // The report gets its own cursor over the rows already opened, so the select is not run
        // again. This has to come before Visualizar, which prints from that cursor.
        relatorio.cdsFI_Titulo.cloneCursor(cdsFI_Titulo, true);
        relatorio.Descr_Tipo_Agrupamento = QStringLiteral("Terceiro : ");
        relatorio.Visualizar();
    } else {
        TrptFI_Relatorio_de_Titulos_Comissoes_Resumido relatorio(this);
        relatorio.cdsFI_Titulo.cloneCursor(cdsFI_Titulo, true);
        // The caption follows the grouping: the summary is grouped by representative, the detailed
        // model by third party. The report object lives only in this block, so its work has to be
        // over when Visualizar returns.
        relatorio.Descr_Tipo_Agrupamento = QStringLiteral("Representante : ");
        relatorio.Visualizar();
    }
}

void registerWindows_UfrmFI_Relatorio_de_Titulos_Comissoes()
{
    vx::registerWindow<TfrmFI_Relatorio_de_Titulos_Comissoes>(QStringLiteral("TfrmFI_Relatorio_de_Titulos_Comissoes"));
}
