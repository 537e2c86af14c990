/*
 * Builds the edit form over PR_Recurso for the current company and follows the base register
 * through its browsing and editing states. The constructor declares the fields with their
 * controls, hooks the dataset events and opens the register last, so that the handlers are in
 * place when the first row arrives. The cost centre description is an unbound edit, so each step
 * that may change the row or its cost centre has to refresh it. The three sub-register buttons
 * share one guard, Recurso_Detalhavel, and one launcher, Mostrar_Lista, which hands the list its
 * resource and select.
 */
#include "client/production/UfrmPR_Recurso.h"

#include "client/production/UfrmPR_Lista_Recurso_Tipo_Produto.h"
#include "client/production/UfrmPR_Lista_Recursos_Calendario.h"
#include "client/production/UfrmPR_Lista_Recursos_Espessura.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/WindowFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A decimal field of the resource with its precision and display format; the thousands key
// of its edit types the decimal separator.
vx::DBCalcEdit *decimalRecurso(vx::FieldForm &form, const char *nome, const char *rotulo, int precisao, int escala,
                               const char *formato, unsigned opcoes = vx::Optional)
{
    // The field description takes only the total number of digits, so the scale is set afterwards
    // on the dataset's field. form.calc has to come first, because it declares the field that
    // fieldByName then looks up. With 18, 3 and "####0.000" a value of 1250 keeps and shows three
    // decimals.
    vx::DBCalcEdit *edit = form.calc({nome, rotulo, vx::FieldType::BCD, precisao, opcoes});
    vx::Field *f = form.dataSet().fieldByName(QString::fromLatin1(nome));
    f->setPrecision(precisao, escala);
    f->setDisplayFormat(QString::fromLatin1(formato));
    edit->setDotAsComma(true);
    return edit;
}

// Whole-number counterpart of decimalRecurso: it passes no size, options or display format, so the
// defaults of the field description apply.
vx::DBCalcEdit *inteiroRecurso(vx::FieldForm &form, const char *nome, const char *rotulo)
{
    vx::DBCalcEdit *edit = form.calc({nome, rotulo, vx::FieldType::Integer});
    edit->setDotAsComma(true);
    return edit;
}

// Minimum and maximum of one dimension, side by side.
void faixaRecurso(vx::FieldForm &grupo, const char *minimo, const char *rotuloMinimo, const char *maximo, const char *rotuloMaximo,
                  int precisao, int escala, const char *formato)
{
    // Both ends of the range get the same precision and format and stay optional, since
    // decimalRecurso is called without options. A resource can therefore be saved with one end or
    // both left blank as far as these declarations go.
    auto linha = grupo.row();
    decimalRecurso(linha, minimo, rotuloMinimo, precisao, escala, formato);
    decimalRecurso(linha, maximo, rotuloMaximo, precisao, escala, formato);
}

} // namespace

TfrmPR_Recurso::TfrmPR_Recurso(QWidget *owner)
    : TfrmPR_Cadastro_Recursos(owner, QStringLiteral("Você não tem permissão para Incluir, Alterar ou Excluir Recursos."))
{
    setObjectName(QStringLiteral("frmPR_Recurso"));
    setWindowTitle(QStringLiteral("Cadastro de Recursos"));
    // Read once and kept: Navegar combines it with the editing state at each change, so a right
    // granted while the window is open counts only for a window created later.
    Permitir_Producao_On_Line = frmMain->Verificar_Comportamento_Entidade(Comportamento_Producao_On_Line, false);
    // Opened before the form is built, because the unit lookup below takes its rows from this
    // dataset.
    Abrir_Tabela(cdsPG_Unidade, QStringLiteral("Geral"), QStringLiteral("dspPG_Unidade"),
                 QStringLiteral("Select * From PG_Unidade Where ID_Empresa = %1 Order By Codigo_Unidade").arg(vx::sqlNumber(frmMain->Empresa_Atual)));

    auto form = Formulario(cdsPR_Recurso);
    auto cabecalho = form.row();
    // The key is an auto-increment number, so it is shown but not typed.
    cabecalho.edit({"ID_Recurso", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    cabecalho.edit({"Descricao_Resu_Recurso", "Descrição Resumida", vx::FieldType::String, 20});
    cabecalho.edit({"Descricao_Recurso", "Descrição", vx::FieldType::String});
    // Hidden, yet it must be declared: onNewRecord writes the company into this field.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});

    auto capacidade = form.row();
    decimalRecurso(capacidade, "Qtde_Max_Suportada_Recurso", "Qtde.Máx.Suportada", 18, 3, "####0.000");
    // The unit code is both the key stored and the text listed. The control is kept in a member
    // because Navegar switches it with the editing state.
    dblkpCod_Unid_Qtde_Max_Suportada = capacidade.lookup({"Cod_Unid_Qtde_Max_Suportada", "Unidade", vx::FieldType::FixedString, 3},
                                                         cdsPG_Unidade, QStringLiteral("Codigo_Unidade"), QStringLiteral("Codigo_Unidade"));
    inteiroRecurso(capacidade, "Velocidade_Med_Corte", "Velocidade Média de Corte (m./min.)");
    inteiroRecurso(capacidade, "Velocidade_Max_Corte", "Velocidade Máxima de Corte (m./min.)");

    auto tempos = form.row();
    // Declared without a visible control, so the column travels with the row while the labels of
    // the two times below state hours.
    form.field({"Cod_Unid_Preparacao_Descarga", "Unidade dos Tempos", vx::FieldType::FixedString, 3, vx::Hidden});
    decimalRecurso(tempos, "Tempo_Preparacao_Recurso", "Tempo de Preparação (horas)", 18, 2, "##0.00");
    decimalRecurso(tempos, "Tempo_Descarga_Recurso", "Tempo de Descarga (horas)", 18, 2, "##0.00");

    // Two groups side by side, one for the material going in and one for what comes out. Every
    // limit here has two decimals, so 12.5 is shown as 12.50.
    auto limites = form.row();
    auto entrada = limites.group(QStringLiteral("grpLimites_Entrada"), QStringLiteral("Limites de Corte (Entrada)"));
    faixaRecurso(entrada, "Entr_Espessura_Min", "Espessura Mín.", "Entr_Espessura_Max", "Espessura Máx.", 18, 2, "###0.00");
    faixaRecurso(entrada, "Entr_Largura_Min", "Largura Mín. Entrada", "Entr_Largura_Max", "Largura Máx. Entrada", 18, 2, "###0.00");
    faixaRecurso(entrada, "Entr_Compr_Min", "Compr. Mín. Entrada", "Entr_Compr_Max", "Compr. Máx. Entrada", 18, 2, "###0.00");
    faixaRecurso(entrada, "Entr_Diam_Int_Min", "Diâm. Int. Mín. Entrada", "Entr_Diam_Int_Max", "Diâm. Int. Máx. Entrada", 18, 2, "###0.00");
    faixaRecurso(entrada, "Entr_Diam_Ext_Min", "Diâm. Ext. Mín. Entrada", "Entr_Diam_Ext_Max", "Diâm. Ext. Máx. Entrada", 18, 2, "###0.00");
    auto saida = limites.group(QStringLiteral("grpLimites_Saida"), QStringLiteral("Limites de Corte (Saída)"));
    faixaRecurso(saida, "Said_Largura_Min", "Largura Mín. Saída", "Said_Largura_Max", "Largura Máx. Saída", 18, 2, "###0.00");
    faixaRecurso(saida, "Said_Compr_Min", "Compr. Mín. Saída", "Said_Compr_Max", "Compr. Máx. Saída", 18, 2, "###0.00");
    faixaRecurso(saida, "Said_Base_Min", "Base Mín. Saída", "Said_Base_Max", "Base Máx. Saída", 18, 2, "###0.00");
    faixaRecurso(saida, "Said_Aba_Min", "Aba Mín. Saída", "Said_Aba_Max", "Aba Máx. Saída", 18, 2, "###0.00");
    faixaRecurso(saida, "Said_Diam_Int_Min", "Diâm. Int. Mín. Saída", "Said_Diam_Int_Max", "Diâm. Int. Máx. Saída", 18, 2, "###0.00");
    faixaRecurso(saida, "Said_Diam_Ext_Min", "Diâm. Ext. Mín. Saída", "Said_Diam_Ext_Max", "Diâm. Ext. Máx. Saída", 18, 2, "###0.00");

    // The Min field of each pair holds the deviation below the nominal size, labelled (-), and the
    // Max field the one above it, labelled (+). Five digits with two decimals leave room for
    // values up to 999.99.
    auto tolerancias = form.row();
    auto normais = tolerancias.group(QStringLiteral("grpTolerancias_Normais"), QStringLiteral("Tolerâncias Normais"));
    faixaRecurso(normais, "Normal_Tol_Larg_Min", "Largura (-) Normal", "Normal_Tol_Larg_Max", "Largura (+) Normal", 5, 2, "##0.00");
    faixaRecurso(normais, "Normal_Tol_Compr_Min", "Compr. (-) Normal", "Normal_Tol_Compr_Max", "Compr. (+) Normal", 5, 2, "##0.00");
    faixaRecurso(normais, "Normal_Tol_Base_Min", "Base (-) Normal", "Normal_Tol_Base_Max", "Base (+) Normal", 5, 2, "##0.00");
    faixaRecurso(normais, "Normal_Tol_Aba_Min", "Aba (-) Normal", "Normal_Tol_Aba_Max", "Aba (+) Normal", 5, 2, "##0.00");
    auto restritas = tolerancias.group(QStringLiteral("grpTolerancias_Restritas"), QStringLiteral("Tolerâncias Restritas"));
    faixaRecurso(restritas, "Restrita_Tol_Larg_Min", "Largura (-) Restrita", "Restrita_Tol_Larg_Max", "Largura (+) Restrita", 5, 2, "##0.00");
    faixaRecurso(restritas, "Restrita_Tol_Compr_Min", "Compr. (-) Restrita", "Restrita_Tol_Compr_Max", "Compr. (+) Restrita", 5, 2, "##0.00");
    faixaRecurso(restritas, "Restrita_Tol_Base_Min", "Base (-) Restrita", "Restrita_Tol_Base_Max", "Base (+) Restrita", 5, 2, "##0.00");
    faixaRecurso(restritas, "Restrita_Tol_Aba_Min", "Aba (-) Restrita", "Restrita_Tol_Aba_Max", "Aba (+) Restrita", 5, 2, "##0.00");

    // Scales differ by meaning: strips are counted in whole numbers, cost has two decimals with a
    // thousands separator, and daily production has three, which resolves tonnes down to one
    // kilogram (0.001).
    auto producao = form.row();
    inteiroRecurso(producao, "Quantidade_Max_Tiras", "Qtde.Máx. de Tiras");
    decimalRecurso(producao, "Angulo_Max_Guilhotina", "Ângulo Máx. Guilhotina (graus)", 5, 2, "##0.00");
    decimalRecurso(producao, "Custo_Medio_Tonelada", "Custo Médio (R$ / Ton.)", 18, 2, "#,##0.00");
    decimalRecurso(producao, "Qtde_Media_Producao_Diaria", "Produção Média Diária (Ton.)", 18, 3, "#####0.000");

    auto situacao = form.row();
    dbcbProducao_On_Line = situacao.yesNo({"Producao_On_Line", "Produção Online", vx::FieldType::FixedString, 1});
    dbcbRecurso_Disponivel = situacao.yesNo({"Recurso_Disponivel", "Recurso Disponivel", vx::FieldType::FixedString, 1});
    dbcbRecurso_Disponivel->setEnabled(false); // shown only: the resource's availability is set elsewhere
    // The one decimal of this form that overrides the optional default of decimalRecurso, so it
    // has to be filled in.
    decimalRecurso(situacao, "Perc_Maximo_Geracao_SubProduto", "% Máx. Geração de SubProduto", 6, 2, "##0.00", vx::Required);

    auto centro = form.row();
    // The cost centre is required but can't be typed: only the edit is made read-only, and
    // btnCentro_CustoClick writes the number straight into the field.
    centro.edit({"ID_Centro_Custo", "Centro de Custo", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    btnCentro_Custo = centro.layout().button(QStringLiteral("btnCentro_Custo"), QStringLiteral("..."), [this] { btnCentro_CustoClick(); });
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in an edit could
    // then open the search.
    btnCentro_Custo->setAutoDefault(false);
    // The caption is only "...", so assistive tools need a name that says what the button does.
    btnCentro_Custo->setAccessibleName(QStringLiteral("Procurar Centro de Custo"));
    // A plain QLineEdit outside the dataset: the description isn't a column of PR_Recurso and
    // nothing refreshes it by itself. Mostrar_Centro_Custo and btnCentro_CustoClick fill it.
    edtDescricao_Centro_Custo =
        centro.layout().add(QStringLiteral("edtDescricao_Centro_Custo"), new QLineEdit, QStringLiteral("Descrição do Centro de Custo"));
    edtDescricao_Centro_Custo->setReadOnly(true);
    edtDescricao_Centro_Custo->setMinimumWidth(300);

    form.memo({"Observacoes_Gerais", "Observações Gerais", vx::FieldType::String, 500})->setMaximumHeight(60);

    auto botoes = form.row();
    btnDetalhamento_Espessura = botoes.layout().button(QStringLiteral("btnDetalhamento_Espessura"),
                                                       QStringLiteral("<<< Detalhamento por Espessura >>>"),
                                                       [this] { btnDetalhamento_EspessuraClick(); });
    btnCalendario = botoes.layout().button(QStringLiteral("btnCalendario"), QStringLiteral("<<< Calendário >>>"),
                                           [this] { btnCalendarioClick(); });
    btnTipos_Produtos = botoes.layout().button(QStringLiteral("btnTipos_Produtos"), QStringLiteral("<<< Tipos de Produtos >>>"),
                                               [this] { btnTipos_ProdutosClick(); });
    for (QPushButton *b : {btnDetalhamento_Espessura, btnCalendario, btnTipos_Produtos})
        b->setAutoDefault(false);
    form.stretch();

    // Defaults of a new row. Availability has to be set here because its combo is disabled and the
    // user couldn't choose it. On-line starts at N, which also gives a value to the row of a user
    // whose on-line combo stays disabled.
    cdsPR_Recurso.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("Recurso_Disponivel"))->setAsString(QStringLiteral("S"));
        ds.fieldByName(QStringLiteral("Producao_On_Line"))->setAsString(QStringLiteral("N"));
    };
    // Scrolling covers moves between rows; the open handler below covers the first display and an
    // empty result, where the description must be cleared.
    cdsPR_Recurso.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Centro_Custo(); };
    cdsPR_Recurso.afterOpen = [this](vx::ClientDataSet &) { Mostrar_Centro_Custo(); };
    // Comes last, once the fields, controls and handlers that the opening relies on exist.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                   QStringLiteral("Select * From PR_Recurso Where ID_Empresa = %1 Order By ID_Recurso").arg(vx::sqlNumber(frmMain->Empresa_Atual)));
}

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored. Skipping them keeps the place the user gave the window; only a show made by the
// program moves it.
void TfrmPR_Recurso::showEvent(QShowEvent *event)
{
    TfrmPR_Cadastro_Recursos::showEvent(event);
    if (!event->spontaneous())
        vx::moveNearTop(this, 5);
}

// The description is filled after the base step, so that it matches whatever row is current by
// then.
void TfrmPR_Recurso::FormShow()
{
    TfrmPR_Cadastro_Recursos::FormShow();
    Mostrar_Centro_Custo();
}

// Yesno is true while browsing and false while editing, hence the negations. The on-line combo
// needs both conditions: when editing without the behaviour, !false && false leaves it disabled,
// although the other two controls open up.
void TfrmPR_Recurso::Navegar(bool Yesno)
{
    TfrmPR_Cadastro_Recursos::Navegar(Yesno);
    dblkpCod_Unid_Qtde_Max_Suportada->setEnabled(!Yesno);
    dbcbProducao_On_Line->setEnabled(!Yesno && Permitir_Producao_On_Line);
    btnCentro_Custo->setEnabled(!Yesno);
}

// A new row has no cost centre yet, so this empties the description left by the row shown before.
// If the base starts no insert, the current row's text is simply written again.
void TfrmPR_Recurso::btnIncluirClick()
{
    TfrmPR_Cadastro_Recursos::btnIncluirClick();
    Mostrar_Centro_Custo();
}

void TfrmPR_Recurso::btnconfirmarClick()
{
    // Taken before the base confirm, because a successful save takes the dataset out of the Insert
    // state and the difference between a new and a changed record would be lost.
    const bool novo = cdsPR_Recurso.state() == vx::DataSetState::Insert;
    TfrmPR_Cadastro_Recursos::btnconfirmarClick();
    // After a failed save the dataset isn't reopened, so what the user typed isn't replaced by a
    // fresh read.
    if (!Atualizacao_OK)
        return;
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Recurso"), novo);
}

// Cancelling restores the field but not the unbound description. If centre 7 was replaced by 12
// and then cancelled, the edit would go on showing the text of 12 without this refresh.
void TfrmPR_Recurso::btnCancelarClick()
{
    TfrmPR_Cadastro_Recursos::btnCancelarClick();
    Mostrar_Centro_Custo();
}

void TfrmPR_Recurso::btnCentro_CustoClick()
{
    // The choice is written into the row, so the dataset must be in an editing state. Navegar also
    // disables the button while browsing; this check holds for calls that come another way.
    if (!Editando())
        return;
    // Zero stands for no choice; a property that is missing or holds no number also converts to 0.
    int centro = 0;
    QString descricao;
    // The search window is opened by its registered name, so its class isn't needed here, and
    // values pass as dynamic properties: the company goes in, the chosen centre and its
    // description come out. The second lambda writes to locals by reference, so it may run only
    // before this method returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Procura_Centro_Custo"), this,
        [](QWidget &w) { w.setProperty("ID_Empresa_Selecionada", frmMain->Empresa_Atual); },
        [&](QWidget &w) {
            centro = w.property("ID_Centro_Custo_Selecionado").toInt();
            descricao = w.property("Descricao_CC_Selecionado").toString();
        });
    // Closed without a choice, the resource's cost centre is cleared.
    cdsPR_Recurso.fieldByName(QStringLiteral("ID_Centro_Custo"))->setAsInteger(centro);
    // The description is shown only with a real centre number, so a leftover text can't stand
    // beside a cleared one.
    edtDescricao_Centro_Custo->setText(centro > 0 ? descricao : QString());
}

// The sub-registers store the resource's ID in their rows, so a positive ID must exist first; a
// row still being inserted has none to offer. An edit in progress is refused too, even on a saved
// resource. The dataset tests come before the field is read, and && stops at the first that fails.
bool TfrmPR_Recurso::Recurso_Detalhavel() const
{
    return !Editando() && cdsPR_Recurso.active() && !cdsPR_Recurso.isEmpty()
        && cdsPR_Recurso.fieldByName(QStringLiteral("ID_Recurso"))->asInteger() > 0;
}

void TfrmPR_Recurso::btnDetalhamento_EspessuraClick()
{
    if (!Recurso_Detalhavel()) {
        vx::information(QStringLiteral("Impossível detalhar espessuras!"));
        return;
    }
    // The list lives on the stack, which is enough because Mostrar_Lista returns only after the
    // modal window closes. Its resource member is passed separately since each list class names it
    // differently. The %1 stays open here and is filled by Mostrar_Lista.
    TfrmPR_Lista_Recursos_Espessura lista(this);
    Mostrar_Lista(lista, lista.ID_Recurso_Lista_Espessura, QStringLiteral("PR_Recurso_Espessura"),
                  QStringLiteral("Select * From PR_Recurso_Espessura Where ID_Recurso = %1 Order By Espessura_Inicial, Espessura_Final"));
}

void TfrmPR_Recurso::btnCalendarioClick()
{
    if (!Recurso_Detalhavel()) {
        vx::information(QStringLiteral("Impossível agendar um recurso!"));
        return;
    }
    // Same hand-over as for the thickness ranges, with the rows in date order.
    TfrmPR_Lista_Recursos_Calendario lista(this);
    Mostrar_Lista(lista, lista.ID_Recurso_Calendario_Lista, QStringLiteral("PR_Recurso_Calendario"),
                  QStringLiteral("Select * From PR_Recurso_Calendario Where ID_Recurso = %1 Order By Data_Espec_Rec_Calendario"));
}

void TfrmPR_Recurso::btnTipos_ProdutosClick()
{
    if (!Recurso_Detalhavel()) {
        vx::information(QStringLiteral("Impossível Listar ou Incluir um Tipo de Produto!"));
        return;
    }
    // The join brings in the type's description, which PR_Recurso_Tipo_Produto doesn't supply
    // itself, and sorts by it. Being an inner join, it leaves out a row whose type isn't found in
    // CE_Tipo_Produto.
    TfrmPR_Lista_Recurso_Tipo_Produto lista(this);
    Mostrar_Lista(lista, lista.ID_Recurso_Tipo_Produto_Lista, QStringLiteral("PR_Recurso_Tipo_Produto"),
                  QStringLiteral("Select A.*, B.Descricao_Tipo_Produto From PR_Recurso_Tipo_Produto A, CE_Tipo_Produto B"
                                 " Where B.ID_Tipo_Produto = A.ID_Tipo_Produto And A.ID_Recurso = %1 Order By B.Descricao_Tipo_Produto"));
}

// Recurso_da_Lista must refer to the ID member of the same Lista: assigning it tells the list its
// resource, and the select is built from that value. Sentenca needs a single %1; for resource 15
// it ends up with "ID_Recurso = 15". Label, resource and select are all set before Abrir, and the
// window is shown only once its rows are open.
void TfrmPR_Recurso::Mostrar_Lista(TfrmPR_Lista_Recurso_Subcadastro &Lista, int &Recurso_da_Lista, const QString &Tabela,
                                   const QString &Sentenca)
{
    Lista.lblRecurso->setText(cdsPR_Recurso.fieldByName(QStringLiteral("Descricao_Recurso"))->asString());
    Recurso_da_Lista = int(cdsPR_Recurso.fieldByName(QStringLiteral("ID_Recurso"))->asInteger());
    Lista.Sentenca_SQL = Sentenca.arg(vx::sqlNumber(Recurso_da_Lista));
    Lista.Abrir(Tabela);
    vx::showModal(Lista);
}

// Describes the cost centre of the current row. A closed or empty dataset gives a null pointer
// instead of a field, and that case, like a null cost centre, clears the edit rather than leaving
// the previous row's text.
void TfrmPR_Recurso::Mostrar_Centro_Custo()
{
    const bool linha = cdsPR_Recurso.active() && !cdsPR_Recurso.isEmpty();
    const vx::Field *centro = linha ? cdsPR_Recurso.fieldByName(QStringLiteral("ID_Centro_Custo")) : nullptr;
    edtDescricao_Centro_Custo->setText(centro && !centro->isNull() ? Retornar_Descricao_Centro_Custo(int(centro->asInteger())) : QString());
}

// Makes the form available by class name to code that opens windows through the registry.
void registerWindows_UfrmPR_Recurso()
{
    vx::registerWindow<TfrmPR_Recurso>(QStringLiteral("TfrmPR_Recurso"));
}
