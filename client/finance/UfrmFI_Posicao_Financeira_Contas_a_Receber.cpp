/*
 * Shows the receivables position of one third party and, with behaviour 164, lets the user change
 * two collection settings of its PG_Terceiro row. The constructor builds the widgets and wires the
 * clicks; no query runs until FormShow has taken ID_Terceiro_Selecionado, on which the queries
 * depend. Atualizar_Informacoes_Financeiras_do_Terceiro then sends an XML command, spreads the
 * reply over the boxes and goes on to the SQL for credit limits and sales orders. The check boxes
 * are the shared filter: one pair serves the titles, another the orders, and the box for the third
 * party's branches serves both. The settings follow their own cycle of edit, confirm or cancel,
 * with Navegar switching the controls between the two states.
 */
#include "client/finance/UfrmFI_Posicao_Financeira_Contas_a_Receber.h"

#include "client/finance/Escopo_Terceiro.h"
#include "client/finance/Movimento_Financeiro.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <array>
#include <functional>

namespace {

namespace Especie = vx::domain::Especie_Titulo;

// The zeros in a mask are digits that are shown even when the number lacks them, so money keeps
// two decimals and order quantities three: 0,5 of a quantity shows three places, not one.
const QString kValor = QStringLiteral("###,###,###,##0.00");
const QString kLimite = QStringLiteral("#,###,###,##0.00");
const QString kQuantidade = QStringLiteral("###,###,##0.000");
// The order of these headings is also the order in which btnAtrasos_Ultimos_12_MesesClick writes
// the five texts of a data row; change both together, along with the column count of 5.
const QStringList kTitulos_12_Meses = {QStringLiteral("Ano/Mês"), QStringLiteral("Quinzena"), QStringLiteral("Média de Dias em Atraso"),
                                       QStringLiteral("Qtd. Títulos"), QStringLiteral("Tot. Títulos")};

// A reply's amount ("1234,5") as the window shows it.
QString Valor(const QString &Texto)
{
    // A blank text counts as zero before the conversion. This matters because a child element
    // absent from the reply reads as an empty text, so its box shows a zero amount.
    return vx::formatFloat(kValor, vx::strToDecimal(Texto.trimmed().isEmpty() ? QStringLiteral("0") : Texto));
}

// The command's flags travel as text, with -1 for true and 0 for false; a plain 1 is not used
// anywhere here.
QString Flag(bool Marcado)
{
    return Marcado ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

// Only binds, builds and connects. The third party is not known yet, since it arrives as a
// property of the window, so loading is left to FormShow.
TfrmFI_Posicao_Financeira_Contas_a_Receber::TfrmFI_Posicao_Financeira_Contas_a_Receber(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Posicao_Financeira_Contas_a_Receber"));
    setWindowTitle(QStringLiteral("Posição Financeira Contas à Receber"));
    // Takes the "?" button off the dialog's title bar and keeps the other window flags as they
    // are.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    using FT = vx::FieldType;
    // This only ties the dataset to the connection and its provider. It is opened in FormShow, and
    // just for users with behaviour 164, so other methods test active() before they touch it.
    // frmMain must already exist.
    cdsPG_Terceiro_Credito.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"));
    // The fields are declared by hand so that they exist while the dataset is still closed; the
    // display format below looks one of them up at once.
    vx::declareFields(cdsPG_Terceiro_Credito, {{"Titulos_Permanecem_em_Carteira", "Títulos Permanecem em Carteira", FT::String},
                                               {"Percentual_Juros_para_Atraso", "Perc. de Juros Para Atraso", FT::BCD}});
    cdsPG_Terceiro_Credito.fieldByName(QStringLiteral("Percentual_Juros_para_Atraso"))->setDisplayFormat(QStringLiteral("#,##0.00"));
    ds_PG_TerceiroFinanceiro.setDataSet(&cdsPG_Terceiro_Credito);
    // With auto edit off, typing in the percentage box cannot put the row into editing; that
    // begins with btnAlterarClick.
    ds_PG_TerceiroFinanceiro.setAutoEdit(false);

    vx::FormBuilder form(this);
    vx::ToolBarBuilder barra = form.toolBar(QStringLiteral("tbPadrao"));
    btnAlterar = barra.button(QStringLiteral("btnAlterar"), QStringLiteral("alterar"), QStringLiteral("Alterar"), [this] { btnAlterarClick(); });
    btnconfirmar = barra.button(QStringLiteral("btnconfirmar"), QStringLiteral("confirmar"), QStringLiteral("Confirmar"),
                                [this] { btnconfirmarClick(); });
    btnCancelar = barra.button(QStringLiteral("btnCancelar"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
    barra.separator();
    btnSair = barra.button(QStringLiteral("btnSair"), QStringLiteral("sair"), QStringLiteral("Sair"), [this] { btnSairClick(); });

    auto linha = form.row();
    auto escopo = linha.group(QStringLiteral("gbEscopo"), QStringLiteral("Títulos"));
    auto caixas = escopo.row();
    cbTodas_as_Filiais = caixas.add(QStringLiteral("cbTodas_as_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    cbTodas_as_Empresas = caixas.add(QStringLiteral("cbTodas_as_Empresas"), new QCheckBox(QStringLiteral("Todas as Empresas")));
    cbRetornar_Filiais_Terceiro =
        caixas.add(QStringLiteral("cbRetornar_Filiais_Terceiro"), new QCheckBox(QStringLiteral("Trazer todas as Filiais do Terceiro selecionado")));
    btnAtualizar_Dados_CR = caixas.button(QStringLiteral("btnAtualizar_Dados_CR"), QStringLiteral("Buscar / Atualizar Dados"),
                                          [this] { Atualizar_Informacoes_Financeiras_do_Terceiro(); });
    // The starting scope is all companies and all branches of the third party. Setting a box from
    // code does not emit clicked, so these defaults trigger no query.
    cbTodas_as_Empresas->setChecked(true);
    cbRetornar_Filiais_Terceiro->setChecked(true);

    // Makes a captioned read-only box. The caption goes through fromUtf8 because it may hold
    // accents, while the object name is plain ASCII.
    const auto campo = [](vx::FormBuilder &f, const char *legenda, const char *nome) {
        return Somente_Leitura(f.field<QLineEdit>(QString::fromUtf8(legenda), QString::fromLatin1(nome)));
    };
    auto historico = escopo.row();
    edtData_Cliente_Desde = campo(historico, "Cliente desde:", "edtData_Cliente_Desde");
    edtData_Ultima_Compra = campo(historico, "Última Compra em", "edtData_Ultima_Compra");
    edtValor_Ultima_Compra = Somente_Leitura(historico.add(QStringLiteral("edtValor_Ultima_Compra"), new QLineEdit, QStringLiteral("Valor da Última Compra")));
    auto maiores = escopo.row();
    edtData_Maior_Fatura = campo(maiores, "Maior Fatura em", "edtData_Maior_Fatura");
    edtValor_Maior_Fatura = Somente_Leitura(maiores.add(QStringLiteral("edtValor_Maior_Fatura"), new QLineEdit, QStringLiteral("Valor da Maior Fatura")));
    edtData_Maior_Acumulo = campo(maiores, "Maior Acúmulo em", "edtData_Maior_Acumulo");
    edtValor_Maior_Acumulo = Somente_Leitura(maiores.add(QStringLiteral("edtValor_Maior_Acumulo"), new QLineEdit, QStringLiteral("Valor do Maior Acúmulo")));

    // One line per position: the count, the three balances (or values) and its titles.
    const auto posicao = [&](const char *legenda, QLineEdit *&quantidade, QLineEdit *&titulo, QLineEdit *&juros, QLineEdit *&multa,
                             const char *quantidadeNome, const char *tituloNome, const char *jurosNome, const char *multaNome,
                             QPushButton *&botao, const char *botaoNome, std::function<void()> abrir) {
        // The pointers come in by reference, so the assignments below fill the window's own
        // members, which the refresh later writes to. The object names are passed separately
        // because they do not follow from the caption.
        auto l = escopo.row();
        quantidade = campo(l, legenda, quantidadeNome);
        titulo = campo(l, "Titulo Saldo", tituloNome);
        juros = campo(l, "Juros Saldo", jurosNome);
        multa = campo(l, "Multa Saldo", multaNome);
        botao = l.button(QString::fromLatin1(botaoNome), QStringLiteral("Visualizar Títulos"), std::move(abrir));
    };
    // The click lambda reads Grupo_de_Especies_de_Titulos_Contas_a_Receber when the button is
    // pressed, not now. That is needed because the list is only put together in FormShow. The two
    // positions below work the same way.
    posicao("À Vencer", edtQuantidade_Titulos_a_Vencer, edtValor_Titulos_a_Vencer, edtValor_Juros_a_Vencer, edtValor_Multa_a_Vencer,
            "edtQuantidade_Titulos_a_Vencer", "edtValor_Titulos_a_Vencer", "edtValor_Juros_a_Vencer", "edtValor_Multa_a_Vencer",
            btnGrid_Titulos_a_Receber_a_Vencer, "btnGrid_Titulos_a_Receber_a_Vencer",
            [this] { Abrir_Grid_de_Titulos(Grupo_de_Especies_de_Titulos_Contas_a_Receber, Posicao_Titulos::a_Vencer); });
    posicao("Em Atraso", edtQuantidade_Titulos_em_Atraso, edtValor_Titulos_em_Atraso, edtValor_Juros_em_Atraso, edtValor_Multa_em_Atraso,
            "edtQuantidade_Titulos_em_Atraso", "edtValor_Titulos_em_Atraso", "edtValor_Juros_em_Atraso", "edtValor_Multa_em_Atraso",
            btnGrid_Titulos_a_Receber_em_Atraso, "btnGrid_Titulos_a_Receber_em_Atraso",
            [this] { Abrir_Grid_de_Titulos(Grupo_de_Especies_de_Titulos_Contas_a_Receber, Posicao_Titulos::em_Atraso); });
    posicao("Liquidados", edtQuantidade_Titulos_Liquidados, edtValor_Titulos_Liquidados, edtValor_Juros_Liquidados, edtValor_Multa_Liquidados,
            "edtQuantidade_Titulos_Liquidados", "edtValor_Titulos_Liquidados", "edtValor_Juros_Liquidados", "edtValor_Multa_Liquidados",
            btnGrid_Titulos_a_Receber_Liquidados, "btnGrid_Titulos_a_Receber_Liquidados",
            [this] { Abrir_Grid_de_Titulos(Grupo_de_Especies_de_Titulos_Contas_a_Receber, Posicao_Titulos::Liquidados); });
    auto avisos = escopo.group(QStringLiteral("gbAvisos_de_Credito"), QStringLiteral("Avisos de Credito Em Aberto")).row();
    edtQtde_Avisos_de_Credito_em_Aberto = campo(avisos, "Quantidade", "edtQtde_Avisos_de_Credito_em_Aberto");
    edtValor_Avisos_de_Credito_em_Aberto = campo(avisos, "Valor", "edtValor_Avisos_de_Credito_em_Aberto");
    // Credit notices are asked for by their single species instead of the group of receivable
    // species, and Abrir_Grid_de_Titulos gives them a start date in place of a position flag.
    btnGrid_Avisos_de_Credito_em_Aberto = avisos.button(QStringLiteral("btnGrid_Avisos_de_Credito_em_Aberto"), QStringLiteral("Visualizar Títulos"),
                                                        [this] { Abrir_Grid_de_Titulos(QString::number(Especie::Aviso_de_Credito), Posicao_Titulos::Avisos_de_Credito); });

    auto direita = linha.group(QStringLiteral("gbCredito"), QStringLiteral("Crédito"));
    edtLimite_de_Credito = campo(direita, "Limite de Crédito Pré-Definido:", "edtLimite_de_Credito");
    edtLimite_Credito_Seguradora = campo(direita, "Limite de Crédito Seguradora:", "edtLimite_Credito_Seguradora");
    edtLimite_Credito_Diretoria = campo(direita, "Limite de Crédito Diretoria:", "edtLimite_Credito_Diretoria");
    edtBloqueado_Producao = campo(direita, "Bloqueado Produção:", "edtBloqueado_Producao");
    edtBloqueado_Vendas = campo(direita, "Bloqueado Vendas:", "edtBloqueado_Vendas");
    edtData_Ultima_Analise_Credito = campo(direita, "Data Ultima Analise de Credito:", "edtData_Ultima_Analise_Credito");
    edtObservacao_Analise_Credito = campo(direita, "Observação:", "edtObservacao_Analise_Credito");
    btnInformacoes_Financeiras_Fornecidas_a_Terceiros =
        direita.button(QStringLiteral("btnInformacoes_Financeiras_Fornecidas_a_Terceiros"), QStringLiteral("Informações Financeiras Fornecidas à Terceiros"), [this] {
            // The other window gets the third party as a property, the same way this one receives
            // its own. The ID is read at the click, after FormShow has set it.
            vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Credito_Consulta"), this,
                                                [this](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado); });
        });

    auto baixo = form.row();
    auto pedidos = baixo.group(QStringLiteral("gbPedidos"), QStringLiteral("Pedidos de Venda"));
    auto pares = pedidos.row();
    // This second pair of boxes limits only the two order queries; the titles keep to the pair in
    // gbEscopo. The two areas can therefore show different scopes at the same time.
    cbTodas_as_Filiais_PVs_em_Aberto = pares.add(QStringLiteral("cbTodas_as_Filiais_PVs_em_Aberto"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    cbTodas_as_Empresas_PVs_em_Aberto =
        pares.add(QStringLiteral("cbTodas_as_Empresas_PVs_em_Aberto"), new QCheckBox(QStringLiteral("Todas as Empresas")));
    cbTodas_as_Empresas_PVs_em_Aberto->setChecked(true);
    pares.stretch();
    auto abertos = pedidos.row();
    edtPVs_em_Aberto_Qtde = campo(abertos, "Pedidos de Venda em Aberto:", "edtPVs_em_Aberto_Qtde");
    abertos.label(QStringLiteral("lblTON_em_Aberto"), QStringLiteral("TON"));
    edtPVs_em_Aberto_Valor = campo(abertos, "R$", "edtPVs_em_Aberto_Valor");
    auto aguardando = pedidos.row();
    edtPVs_Aguardando_Aprovacao_Qtde = campo(aguardando, "PVs Aguardando Aprovação:", "edtPVs_Aguardando_Aprovacao_Qtde");
    aguardando.label(QStringLiteral("lblTON_Aguardando"), QStringLiteral("TON"));
    edtPVs_Aguardando_Aprovacao_Valor = campo(aguardando, "R$", "edtPVs_Aguardando_Aprovacao_Valor");
    btnVisualizar_Carteira = pedidos.button(QStringLiteral("btnVisualizar_Carteira"), QStringLiteral("Visualizar Carteira"), [this] { Mostrar_Carteira(); });

    auto atrasos = baixo.group(QStringLiteral("gbAtrasos"), QStringLiteral("Média de Atraso em Dias (Últimos 12 Meses)"));
    btnAtrasos_Ultimos_12_Meses = atrasos.button(QStringLiteral("btnAtrasos_Ultimos_12_Meses"), QStringLiteral("Atrasos Últimos 12 Meses"),
                                                 [this] { btnAtrasos_Ultimos_12_MesesClick(); });
    strGrid_Media_Atraso_12_Meses_Contas_a_Receber =
        atrasos.add(QStringLiteral("strGrid_Media_Atraso_12_Meses_Contas_a_Receber"), new vx::StringGrid(1, 5), QStringLiteral("Média de Atraso"));
    strGrid_Media_Atraso_12_Meses_Contas_a_Receber->setFixedColumns(0);
    // The headings are written here because opening the window does not fill this grid; its rows
    // come only when the button above it is pressed.
    strGrid_Media_Atraso_12_Meses_Contas_a_Receber->setRowTexts(0, kTitulos_12_Meses);

    pnPG_Terceiro_Financeiro = vx::named(new QGroupBox(QStringLiteral("Cobrança")), QStringLiteral("pnPG_Terceiro_Financeiro"));
    baixo.add(QStringLiteral("pnPG_Terceiro_Financeiro"), pnPG_Terceiro_Financeiro, QStringLiteral("Cobrança"));
    vx::FormBuilder cobranca(pnPG_Terceiro_Financeiro);
    // This combo is not bound to the dataset. Mostrar_Carteira copies the field into it, and the
    // handler below copies the user's choice back.
    cbTitulos_Permanecem_em_Carteira = cobranca.field<QComboBox>(QStringLiteral("Títulos Permanecem em Carteira:"), QStringLiteral("cbTitulos_Permanecem_em_Carteira"));
    // The order is relied on elsewhere: index 0 means "S" and index 1 means "N", both in the
    // handler below and in Mostrar_Carteira.
    cbTitulos_Permanecem_em_Carteira->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    // The signal activated comes only from a choice by the user, so the setCurrentIndex in
    // Mostrar_Carteira does not write back into the field.
    QObject::connect(cbTitulos_Permanecem_em_Carteira, &QComboBox::activated, this, [this](int indice) {
        vx::guarded([this, indice] {
            // Outside editing the choice is ignored, as writing a field needs a row in edit state;
            // the test of active() covers users whose dataset was never opened.
            if (Editando_ && cdsPG_Terceiro_Credito.active())
                cdsPG_Terceiro_Credito.fieldByName(QStringLiteral("Titulos_Permanecem_em_Carteira"))->setAsString(indice == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        });
    });
    auto juros = cobranca.row();
    // Unlike the combo, this box is bound to the field through the data source, so it needs no
    // copying by hand; Navegar only switches its read-only state.
    dbcalcPercentual_Juros_para_Atraso = juros.field(QStringLiteral("Perc. de Juros Para Atraso:"), QStringLiteral("dbcalcPercentual_Juros_para_Atraso"),
                                                     new vx::DBCalcEdit(&ds_PG_TerceiroFinanceiro, QStringLiteral("Percentual_Juros_para_Atraso")));
    juros.label(QStringLiteral("lblAoMes"), QStringLiteral("%  a.m."));
    // The option boxes: a pair's boxes exclude each other.
    QObject::connect(cbTodas_as_Filiais, &QCheckBox::clicked, this, [this] { vx::guarded([this] { Marcar_Par(cbTodas_as_Filiais, cbTodas_as_Empresas); }); });
    // The same handler with the roles swapped, so whichever box was clicked is the one that keeps
    // its tick.
    QObject::connect(cbTodas_as_Empresas, &QCheckBox::clicked, this, [this] { vx::guarded([this] { Marcar_Par(cbTodas_as_Empresas, cbTodas_as_Filiais); }); });
    // This box has no partner to clear. It widens the third party's side of both the XML command
    // and the order conditions, so a click refreshes the orders as well as the titles.
    QObject::connect(cbRetornar_Filiais_Terceiro, &QCheckBox::clicked, this, [this] {
        vx::guarded([this] {
            Retornar_Quantidade_e_Valor_de_PVs_em_Aberto();
            Retornar_Quantidade_e_Valor_de_PVs_Aguardando_Aprovacao();
            Atualizar_Informacoes_Financeiras_do_Terceiro();
        });
    });
    // Wires one box of the order pair. Both pointers are copied into the slot, since it runs long
    // after the constructor's locals are gone.
    const auto par_dos_pedidos = [this](QCheckBox *clicado, QCheckBox *outro) {
        QObject::connect(clicado, &QCheckBox::clicked, this, [this, clicado, outro] {
            vx::guarded([this, clicado, outro] {
                // Only ticking clears the partner; unticking leaves it alone, so both boxes may be
                // off. With "Todas as Empresas" ticked, a click on "Todas as Filiais" leaves only
                // the latter on. The partner's own slot does not run, because setChecked emits no
                // clicked.
                if (clicado->isChecked())
                    outro->setChecked(false);
                // Only the order totals depend on this pair, so the XML command is not sent again.
                Retornar_Quantidade_e_Valor_de_PVs_em_Aberto();
                Retornar_Quantidade_e_Valor_de_PVs_Aguardando_Aprovacao();
            });
        });
    };
    par_dos_pedidos(cbTodas_as_Filiais_PVs_em_Aberto, cbTodas_as_Empresas_PVs_em_Aberto);
    par_dos_pedidos(cbTodas_as_Empresas_PVs_em_Aberto, cbTodas_as_Filiais_PVs_em_Aberto);
    // Starts in the browsing state. It has to come last, since it touches buttons, the combo and
    // the percentage box, which must all have been created.
    Navegar(false);
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored. Those are skipped, so the data loads when the program shows the window and not at each
// restore.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// The order matters: the third party's ID is taken first, because the PG_Terceiro row, the XML
// command and the order conditions are all built from it.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::FormShow()
{
    vx::takeProperty(this, "ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
    // 1. The receivable species handed to the titles grid.
    Grupo_de_Especies_de_Titulos_Contas_a_Receber = QStringList{QString::number(Especie::Duplicata_a_Receber), QString::number(Especie::Cheque_a_Receber),
                                                                QString::number(Especie::Duplicata_de_Terceiros), QString::number(Especie::Aviso_de_Debito)}
                                                        .join(QStringLiteral(", "));
    // 2. The collection settings only for behaviour 164; read-only otherwise.
    namespace C = vx::domain::Comportamento;
    if (frmMain->Verificar_Comportamento_Entidade(C::Cobranca_do_Terceiro, false)) {
        // Opens the single row of this third party. The text stays with the dataset as its
        // commandText, and btnconfirmarClick reopens the row with it after a save.
        Reabrir_Tabela(cdsPG_Terceiro_Credito, QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Selecionado));
    } else {
        for (QToolButton *b : {btnAlterar, btnconfirmar, btnCancelar, btnSair})
            b->setEnabled(false);
        // In this branch the dataset stays closed. The Mostrar_Carteira call further down copes
        // with that, as it tests active() before reading the field.
        pnPG_Terceiro_Financeiro->setVisible(false);
    }
    // 3. The consultations given to others, with behaviour 166.
    btnInformacoes_Financeiras_Fornecidas_a_Terceiros->setVisible(frmMain->Verificar_Comportamento_Entidade(C::Analise_de_Credito, false));
    // 4.
    Mostrar_Carteira();
    // This one call also brings the credit limits, the blocks and both order totals, so they are
    // not asked for separately here.
    Atualizar_Informacoes_Financeiras_do_Terceiro();
}

// Builds the text of the request shared by the full refresh and the 12-month table, so both follow
// the boxes of gbEscopo. With the starting boxes it carries todas_as_filiais 0, todas_as_empresas
// -1 and trazer_todas_filiais_terceiro_selecionado -1.
QString TfrmFI_Posicao_Financeira_Contas_a_Receber::Comando_Informacoes_Financeiras(bool Ultimos_12_Meses) const
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_informacoes_financeiras_terceiro"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(ID_Terceiro_Selecionado));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("todas_as_filiais"), Flag(cbTodas_as_Filiais->isChecked()));
    Adicionar_Elemento_XML(comando, QStringLiteral("todas_as_empresas"), Flag(cbTodas_as_Empresas->isChecked()));
    Adicionar_Elemento_XML(comando, QStringLiteral("posicao_do_contas_a_receber"), Flag(true));
    Adicionar_Elemento_XML(comando, QStringLiteral("detalhar_juros_e_multas"), Flag(true));
    Adicionar_Elemento_XML(comando, QStringLiteral("trazer_todas_filiais_terceiro_selecionado"), Flag(cbRetornar_Filiais_Terceiro->isChecked()));
    // For the full position this element is left out altogether, not sent as 0.
    if (Ultimos_12_Meses)
        Adicionar_Elemento_XML(comando, QStringLiteral("somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber"), Flag(true));
    return Texto_Comando_XML(comando);
}

// Refreshes the window from three sources in turn: the XML reply, the credit columns of
// PG_Terceiro and the order tables. The delay grid is not touched.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Atualizar_Informacoes_Financeiras_do_Terceiro()
{
    // Declared at the top level of the function, so it lives through the SQL queries at the end as
    // well as the XML request.
    Mensagem_Aguarde aguarde;
    const QString resposta = Enviar_Comando_SFI(Comando_Informacoes_Financeiras(false));
    // An empty reply is not parsed. When there is nothing to read, the boxes filled from the XML
    // keep their present texts and the method goes on with the SQL part. The document is a member
    // that the 12-month request loads too, so it holds whichever reply came last.
    if (!resposta.trimmed().isEmpty() && Carregar_XML(XML_Informacoes_Financeiras_Terceiro, resposta)) {
        const QDomElement raiz = XML_Informacoes_Financeiras_Terceiro.documentElement();
        // Each group by name, each occurrence in turn: the last one stays.
        const auto grupo = [&raiz](const char *nome, const std::function<void(const QDomElement &)> &mostrar) {
            for (QDomElement g = raiz.firstChildElement(QString::fromLatin1(nome)); !g.isNull(); g = g.nextSiblingElement(QString::fromLatin1(nome)))
                mostrar(g);
        };
        // A missing child gives an empty text instead of failing: plain boxes then go blank, and
        // amounts become zero through Valor.
        const auto texto = [](const QDomElement &g, const char *filho) { return g.firstChildElement(QString::fromLatin1(filho)).text(); };
        grupo("cliente_desde_contas_a_receber", [&](const QDomElement &g) { edtData_Cliente_Desde->setText(texto(g, "data_cliente_desde")); });
        grupo("ultima_compra_contas_a_receber", [&](const QDomElement &g) {
            edtData_Ultima_Compra->setText(texto(g, "data_ultima_compra_contas_a_receber"));
            edtValor_Ultima_Compra->setText(Valor(texto(g, "total_do_titulo_ultima_compra_contas_a_receber")));
        });
        grupo("maior_fatura_contas_a_receber", [&](const QDomElement &g) {
            edtData_Maior_Fatura->setText(texto(g, "data_emissao"));
            edtValor_Maior_Fatura->setText(Valor(texto(g, "valor")));
        });
        grupo("maior_acumulo_contas_a_receber", [&](const QDomElement &g) {
            // Month and year come as separate elements and are joined here, so 3 and 2012 show as
            // 3/2012.
            edtData_Maior_Acumulo->setText(texto(g, "mes_maior_acumulo") + QLatin1Char('/') + texto(g, "ano_maior_acumulo"));
            edtValor_Maior_Acumulo->setText(Valor(texto(g, "valor_maior_acumulo")));
        });
        // Fills one position line. The suffix completes the three amount names: "em_atraso" gives
        // valor_de_titulos_em_atraso, valor_de_juros_em_atraso and valor_de_multa_em_atraso. The
        // count's name is passed whole because it does not follow one pattern, as
        // quantidade_liquidados shows.
        const auto quatro = [&](const char *nome, const char *quantidade, const char *sufixo, const std::array<QLineEdit *, 4> &campos) {
            grupo(nome, [&](const QDomElement &g) {
                const QString fim = QString::fromLatin1(sufixo);
                // The array must be given in the order count, titles, interest, fine; nothing but
                // the position tells the boxes apart.
                campos[0]->setText(texto(g, quantidade));
                campos[1]->setText(Valor(g.firstChildElement(QStringLiteral("valor_de_titulos_") + fim).text()));
                campos[2]->setText(Valor(g.firstChildElement(QStringLiteral("valor_de_juros_") + fim).text()));
                campos[3]->setText(Valor(g.firstChildElement(QStringLiteral("valor_de_multa_") + fim).text()));
            });
        };
        // Inside this group the reply names its elements "em_aberto", although the window calls
        // the line "À Vencer". The credit notices below use the same child names, and only the
        // enclosing group keeps the two apart.
        quatro("posicao_atual_a_vencer_contas_a_receber", "quantidade_de_titulos_em_aberto", "em_aberto",
               {edtQuantidade_Titulos_a_Vencer, edtValor_Titulos_a_Vencer, edtValor_Juros_a_Vencer, edtValor_Multa_a_Vencer});
        quatro("posicao_atual_em_atraso_contas_a_receber", "quantidade_de_titulos_em_atraso", "em_atraso",
               {edtQuantidade_Titulos_em_Atraso, edtValor_Titulos_em_Atraso, edtValor_Juros_em_Atraso, edtValor_Multa_em_Atraso});
        quatro("posicao_atual_liquidados_contas_a_receber", "quantidade_liquidados", "liquidados",
               {edtQuantidade_Titulos_Liquidados, edtValor_Titulos_Liquidados, edtValor_Juros_Liquidados, edtValor_Multa_Liquidados});
        grupo("posicao_atual_avisos_de_credito_em_aberto", [&](const QDomElement &g) {
            edtQtde_Avisos_de_Credito_em_Aberto->setText(texto(g, "quantidade_de_titulos_em_aberto"));
            edtValor_Avisos_de_Credito_em_Aberto->setText(Valor(texto(g, "valor_de_titulos_em_aberto")));
        });
    }
    // These three stand outside the test of the reply, so limits, blocks and orders are refreshed
    // even when the XML brought nothing.
    Retornar_Limite_de_Credito_e_Bloqueios_do_Terceiro();
    Retornar_Quantidade_e_Valor_de_PVs_em_Aberto();
    Retornar_Quantidade_e_Valor_de_PVs_Aguardando_Aprovacao();
}

// Asks only for the payment record of the last 12 months and rebuilds the grid from it. An empty
// or unreadable reply returns before the grid is touched, so its rows stay.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::btnAtrasos_Ultimos_12_MesesClick()
{
    Mensagem_Aguarde aguarde;
    const QString resposta = Enviar_Comando_SFI(Comando_Informacoes_Financeiras(true));
    if (resposta.trimmed().isEmpty() || !Carregar_XML(XML_Informacoes_Financeiras_Terceiro, resposta))
        return;
    vx::StringGrid *grade = strGrid_Media_Atraso_12_Meses_Contas_a_Receber;
    // The heading is released before the grid shrinks to one row, and it is fixed again at the end
    // only if a data row exists below it.
    grade->setFixedRows(0);
    grade->setRowCount(1);
    grade->setColumnCount(5);
    grade->setRowTexts(0, kTitulos_12_Meses);
    const QDomElement raiz = XML_Informacoes_Financeiras_Terceiro.documentElement();
    const QString lista = QStringLiteral("posicao_pagamento_ultimos_12_meses_contas_a_receber");
    // Two levels are walked: each list element, and within it each ano_mes_quinzena, which becomes
    // one grid row in the order of the reply.
    for (QDomElement p = raiz.firstChildElement(lista); !p.isNull(); p = p.nextSiblingElement(lista))
        for (QDomElement q = p.firstChildElement(QStringLiteral("ano_mes_quinzena")); !q.isNull(); q = q.nextSiblingElement(QStringLiteral("ano_mes_quinzena"))) {
            const auto texto = [&q](const char *filho) { return q.firstChildElement(QString::fromLatin1(filho)).text(); };
            // The old row count is the index of the new row. With only the heading, linha is 1,
            // the count grows to 2 and the texts go into row 1.
            const int linha = grade->rowCount();
            grade->setRowCount(linha + 1);
            grade->setRowTexts(linha, {texto("ano_mes"), texto("quinzena"), texto("media_de_dias_em_atraso"), texto("quantidade_de_titulos"),
                                       Valor(texto("total_de_titulos"))});
        }
    if (grade->rowCount() > 1)
        grade->setFixedRows(1);
    // Done last, so that the widths take in the headings and all the rows just added.
    grade->widenColumnsToTexts();
}

// Reads limits, blocks and notes straight from PG_Terceiro, apart from the XML reply. If no row
// comes back, the boxes are left as they are.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Retornar_Limite_de_Credito_e_Bloqueios_do_Terceiro()
{
    // The columns are read below by position, 0 to 6, so a column added or moved here must be
    // followed there. A block flag other than 'S', null included, reads "Não". The last column
    // joins two texts: observation "A" and reason "B" give "A - B", and without an observation
    // only "B" is left.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select IsNull(Limite_de_Credito, 0),"
                       " Case When Bloqueado_Producao = 'S' Then 'Sim' Else 'Não' End,"
                       " Case When Bloqueado_Venda = 'S' Then 'Sim' Else 'Não' End,"
                       " IsNull(Limite_de_Credito_Seguradora, 0), IsNull(Limite_de_Credito_Diretoria, 0), Data_Bloqueio_Venda,"
                       " Case When IsNull(Observacao_de_Credito, '') <> '' Then Observacao_de_Credito + ' - ' Else '' End"
                       " + IsNull(Motivo_Bloqueio_Venda, '')"
                       "  From PG_Terceiro  Where ID_Terceiro = ")
        + vx::sqlNumber(ID_Terceiro_Selecionado));
    if (linha.isEmpty())
        return;
    const auto limite = [](const QString &texto) { return vx::formatFloat(kLimite, vx::strToDecimalDef(texto)); };
    edtLimite_de_Credito->setText(limite(linha.value(0)));
    edtBloqueado_Producao->setText(linha.value(1));
    edtBloqueado_Vendas->setText(linha.value(2));
    edtLimite_Credito_Seguradora->setText(limite(linha.value(3)));
    edtLimite_Credito_Diretoria->setText(limite(linha.value(4)));
    // The box of the last credit analysis is fed by Data_Bloqueio_Venda. The time of day is
    // dropped, and without a date the box is not written.
    if (const std::optional<QDateTime> data = vx::replyDateTime(linha.value(5)))
        edtData_Ultima_Analise_Credito->setText(data->date().toString(QStringLiteral("dd/MM/yyyy")));
    edtObservacao_Analise_Credito->setText(linha.value(6));
}

// Gives the part of the Where clause common to both order sentences. It names the aliases P and T,
// so a sentence that uses it must join VD_Pedido as P and PG_Terceiro as T.
QString TfrmFI_Posicao_Financeira_Contas_a_Receber::Condicoes_PVs() const
{
    QStringList condicoes;
    if (const QString empresas = Condicao_Empresas(QStringLiteral("P.ID_Empresa"), cbTodas_as_Filiais_PVs_em_Aberto->isChecked(),
                                                   cbTodas_as_Empresas_PVs_em_Aberto->isChecked());
        !empresas.isEmpty())
        condicoes << empresas;
    // The company condition is left out when empty, since an empty item would leave a stray "and"
    // in the join. This one is added without a test: both sentences end in "and" and need a
    // condition after it.
    condicoes << Condicao_Terceiros(QStringLiteral("T.CNPJ_CPF"), ID_Terceiro_Selecionado, cbRetornar_Filiais_Terceiro->isChecked());
    return condicoes.join(QStringLiteral("  and "));
}

// The unit price is stored as a float: taken to six places, every product and sum is exact.
static const char *const kPreco_com_IPI =
    "Cast(IsNull(I.Valor_Unitario_Item_PV, 0) as decimal(18,6)) * (1 + IsNull(I.Aliquota_IPI_Item_PV, 0) / 100)";

// Totals what is still to be delivered: first the quantity, then the value with IPI. With 10
// ordered, 4 delivered, a price of 100 and IPI of 5, an item not invoiced by pieces gives 6 and 6
// * 105 = 630. For an item invoiced by pieces the value uses pieces: 50 ordered less 20 released
// leaves 30, times the same price.
QString TfrmFI_Posicao_Financeira_Contas_a_Receber::Sentenca_PVs_em_Aberto(const QString &Condicoes)
{
    // Null quantities count as zero; otherwise one null would turn the whole difference into null
    // and Sum would skip that delivery.
    const QString pendente = QStringLiteral("(IsNull(E.Quantidade_Pedida_Item_PV, 0) - IsNull(E.Quantidade_Atendida_Item_PV, 0))");
    // The pending quantity is placed twice through %1, as the first total and as the factor of the
    // value. The three texts go in through a single arg call, so a percent sign followed by a
    // digit inside an inserted condition is not taken for another placeholder.
    return QStringLiteral("Select Sum(%1),"
                          " Sum(Case When I.Faturamento_por_Pecas = 'N' Then %1"
                          " Else IsNull(I.Qtde_Pecas_Item_PV, 0) - IsNull((Select Sum(X.Qtde_Pecas_Liberada) From PR_Expedicao X"
                          " Where X.ID_Empresa = P.ID_Empresa and X.ID_Pedido_Venda = E.ID_Pedido_Venda"
                          " and X.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item and X.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV"
                          " and X.ID_Status_Expedicao = 2), 0) End * %2)"
                          "  From VD_Pedido_Item_Entrega E"
                          "  Inner Join VD_Pedido_Item I On I.ID_Pedido_Venda = E.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item"
                          "  Inner Join VD_Pedido P On P.ID_Pedido_Venda = I.ID_Pedido_Venda"
                          "  Inner Join PG_Terceiro T On T.ID_Terceiro = P.ID_Terceiro"
                          "  Where P.ID_Status_Pedido_Venda = 9  and I.ID_Status_Pedido_Item = 1  and E.ID_Status_PV_Item_Entrega = 1  and %3")
        .arg(pendente, QLatin1String(kPreco_com_IPI), Condicoes);
}

// Totals orders in status 2, 3 or 4 from the items alone. Nothing is deducted for deliveries, so
// 10 ordered at 100 with IPI of 5 gives 10 and 1050. Items invoiced by pieces are valued by their
// piece count, while the first total still uses the ordered quantity.
QString TfrmFI_Posicao_Financeira_Contas_a_Receber::Sentenca_PVs_Aguardando_Aprovacao(const QString &Condicoes)
{
    return QStringLiteral("Select Sum(IsNull(I.Qtde_Total_Pedida_Item_PV, 0)),"
                          " Sum(Case When I.Faturamento_por_Pecas = 'N' Then IsNull(I.Qtde_Total_Pedida_Item_PV, 0)"
                          " Else IsNull(I.Qtde_Pecas_Item_PV, 0) End * %1)"
                          "  From VD_Pedido_Item I"
                          "  Inner Join VD_Pedido P On P.ID_Pedido_Venda = I.ID_Pedido_Venda"
                          "  Inner Join PG_Terceiro T On T.ID_Terceiro = P.ID_Terceiro"
                          "  Where P.ID_Status_Pedido_Venda in (2, 3, 4)  and I.ID_Status_Pedido_Item = 1  and %2")
        .arg(QLatin1String(kPreco_com_IPI), Condicoes);
}

// Both sentences must select the quantity first and the value second, as the columns are read by
// position. A Sum over no orders gives a row of nulls, not an absent row, hence the conversion
// with a default.
Pedidos_do_Terceiro TfrmFI_Posicao_Financeira_Contas_a_Receber::Pedidos(const QString &Sentenca) const
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(Sentenca);
    return {vx::strToDecimalDef(linha.value(0)), vx::strToDecimalDef(linha.value(1))};
}

// Runs together with the query of orders awaiting approval wherever it is called, since both
// depend on the same conditions; keep them paired when adding a new trigger.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Retornar_Quantidade_e_Valor_de_PVs_em_Aberto()
{
    const Pedidos_do_Terceiro p = Pedidos(Sentenca_PVs_em_Aberto(Condicoes_PVs()));
    edtPVs_em_Aberto_Qtde->setText(vx::formatFloat(kQuantidade, p.Quantidade));
    edtPVs_em_Aberto_Valor->setText(vx::formatFloat(kLimite, p.Valor));
}

// Differs from the open orders only in the sentence used; the filter is read from the boxes again
// at the call.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Retornar_Quantidade_e_Valor_de_PVs_Aguardando_Aprovacao()
{
    const Pedidos_do_Terceiro p = Pedidos(Sentenca_PVs_Aguardando_Aprovacao(Condicoes_PVs()));
    edtPVs_Aguardando_Aprovacao_Qtde->setText(vx::formatFloat(kQuantidade, p.Quantidade));
    edtPVs_Aguardando_Aprovacao_Valor->setText(vx::formatFloat(kLimite, p.Valor));
}

// Serves the pair of gbEscopo. Ticking one box clears the other, while unticking may leave both
// off; either way everything is loaded again with the new scope.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Marcar_Par(QCheckBox *Clicado, QCheckBox *Outro)
{
    if (Clicado->isChecked())
        Outro->setChecked(false);
    Atualizar_Informacoes_Financeiras_do_Terceiro();
}

// Opens the titles window with the same third party and the same three scope boxes as the totals
// shown, so that its list answers to the line whose button was pressed. Especies is a list of
// species numbers joined by commas, or a single number for credit notices.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Abrir_Grid_de_Titulos(const QString &Especies, Posicao_Titulos Posicao)
{
    const bool avisos = Posicao == Posicao_Titulos::Avisos_de_Credito;
    // The lambda captures this method's locals by reference, so it may be used only while open is
    // still running and must not be kept for later.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Titulo_Grid"), this, [&](QWidget &w) {
        w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Selecionado);
        w.setProperty("ID_Especies_Titulo", Especies);
        w.setProperty("Todas_as_Filiais", cbTodas_as_Filiais->isChecked());
        w.setProperty("Todas_as_Empresas", cbTodas_as_Empresas->isChecked());
        w.setProperty("Trazer_Todas_Filiais_Terceiro_Selecionado", cbRetornar_Filiais_Terceiro->isChecked());
        // Just one of these four properties is set. Credit notices get a start date of 1 January
        // 2013 instead of a position flag. Liquidados falls in the last else, so a new value of
        // Posicao_Titulos would land there too unless it gets a branch of its own.
        if (avisos)
            w.setProperty("Data_Inicial_para_Consulta", QDate(2013, 1, 1));
        else if (Posicao == Posicao_Titulos::a_Vencer)
            w.setProperty("Posicao_Atual_Titulos_a_Receber_a_Vencer", true);
        else if (Posicao == Posicao_Titulos::em_Atraso)
            w.setProperty("Posicao_Atual_Titulos_a_Receber_em_Atraso", true);
        else
            w.setProperty("Posicao_Atual_Titulos_a_Receber_Liquidados", true);
    });
}

// Must be called after whatever reloads, cancels or changes the row from code, because the combo
// does not follow the dataset by itself. A closed or empty dataset shows "Não", and the field is
// not read in that case.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Mostrar_Carteira()
{
    // The portfolio combo shows "Sim" for "S" and "Não" for anything else.
    const bool carteira = cdsPG_Terceiro_Credito.active() && !cdsPG_Terceiro_Credito.isEmpty()
                          && cdsPG_Terceiro_Credito.fieldByName(QStringLiteral("Titulos_Permanecem_em_Carteira"))->asString().trimmed() == QLatin1String("S");
    cbTitulos_Permanecem_em_Carteira->setCurrentIndex(carteira ? 0 : 1);
}

// Switches the controls only; the callers put the dataset into edit, post or cancel it. Editando_
// is also what lets the combo's handler write to the field.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::Navegar(bool Editando)
{
    Editando_ = Editando;
    ds_PG_TerceiroFinanceiro.setAutoEdit(Editando);
    btnAlterar->setEnabled(!Editando);
    btnSair->setEnabled(!Editando);
    btnconfirmar->setEnabled(Editando);
    btnCancelar->setEnabled(Editando);
    cbTitulos_Permanecem_em_Carteira->setEnabled(Editando);
    dbcalcPercentual_Juros_para_Atraso->setReadOnly(!Editando);
}

// Does nothing without an open row, so editing cannot begin on a closed or empty dataset.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::btnAlterarClick()
{
    if (!cdsPG_Terceiro_Credito.active() || cdsPG_Terceiro_Credito.isEmpty())
        return;
    // Comes before setFocus because the combo is disabled while browsing, and a disabled widget
    // cannot take the focus.
    Navegar(true);
    cdsPG_Terceiro_Credito.edit();
    cbTitulos_Permanecem_em_Carteira->setFocus();
    vx::Field *carteira = cdsPG_Terceiro_Credito.fieldByName(QStringLiteral("Titulos_Permanecem_em_Carteira"));
    // The combo shows "Não" for a blank field. Storing "N" at once makes the saved value agree
    // with what the user sees, even if the combo is never touched. The row must already be in edit
    // for this.
    if (carteira->asString().trimmed().isEmpty())
        carteira->setAsString(QStringLiteral("N"));
    Mostrar_Carteira();
}

// Saves the row, then carries out the follow-up updates, and leaves editing only when the save
// went through.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::btnconfirmarClick()
{
    vx::ClientDataSet &ds = cdsPG_Terceiro_Credito;
    // Moves the focus off the current control, so that a percentage still being typed reaches the
    // field before the post.
    focusNextChild();
    if (ds.isEditing())
        ds.post();
    // Zero means that no error is tolerated, and the result is the number of errors. On failure
    // the window stays in editing with the change still pending in the dataset, so the user can
    // confirm again or cancel.
    if (ds.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível Efetuar Alterações"));
        return;
    }
    {
        // The inner block ends the waiting message before the row is reopened. Both updates run
        // only after the row itself has been saved.
        Mensagem_Aguarde aguarde;
        Atualizar_Terceiro_nas_Outras_Filiais(ID_Terceiro_Selecionado, false);
        Atualizar_Responsavel_Ultima_Alteracao_Terceiro(ID_Terceiro_Selecionado, frmMain->Entidade_Atual);
    }
    // Reads the row again from the server, so the window shows what is stored after the updates
    // above and not its local copy.
    Reabrir_Tabela(ds, ds.commandText());
    Navegar(false);
    Mostrar_Carteira();
}

// Two levels are undone: cancel drops an edit not yet posted, and cancelUpdates drops changes
// posted locally but not applied. The second is needed after a failed confirm, when the row was
// already posted and isEditing is false.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::btnCancelarClick()
{
    if (cdsPG_Terceiro_Credito.isEditing())
        cdsPG_Terceiro_Credito.cancel();
    cdsPG_Terceiro_Credito.cancelUpdates();
    Navegar(false);
    Mostrar_Carteira();
}

// Navegar disables this button during editing, so leaving through it does not meet a half-made
// change.
void TfrmFI_Posicao_Financeira_Contas_a_Receber::btnSairClick()
{
    ds_PG_TerceiroFinanceiro.setAutoEdit(false);
    close();
}

// Registers the window under its class name as text, the key by which WindowRegistry opens
// windows; it has to run before another window asks for this one.
void registerWindows_UfrmFI_Posicao_Financeira_Contas_a_Receber()
{
    vx::registerWindow<TfrmFI_Posicao_Financeira_Contas_a_Receber>(QStringLiteral("TfrmFI_Posicao_Financeira_Contas_a_Receber"));
}
