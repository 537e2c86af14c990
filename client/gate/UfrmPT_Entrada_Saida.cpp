/*
 * Runs the life of a truck's visit to the gate, from arrival through invoices and weighings to
 * exit. A new entry has status 1; finalising it gives 2 with electronic weighing or 4 without, a
 * weighing that disagrees with the documents gives 3, and the exit button needs 4. Scrolling
 * refreshes the displays not bound to the dataset, so most actions end by calling that refresh.
 * Changes typed by the user or made by Gravar_na_Entrada go through the base class's edit and
 * confirm steps, while exits after weighing, approvals and freight costs are commands sent to the
 * server, followed by a reread.
 */
#include "client/gate/UfrmPT_Entrada_Saida.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <optional>
#include <utility>

// Named, so that these do not meet the helpers of other windows in a unity build.
namespace portaria_entrada_saida {

const QString kDescarga = QStringLiteral("Processo de Descarga");
const QString kCarregamento = QStringLiteral("Processo de Carregamento");
// Shared by confirming and finalising, which refuse the same combination.
const QString kDescargaComNFs = QStringLiteral("Quando existem NFs de Entrada deve ser selecionado o Processo de Descarga!");

// A read-only box for text that does not come from a field of the entry. Nothing updates it by
// itself: whoever changes the truck or the record has to set its text again.
QLineEdit *mostrador(vx::FormBuilder &form, const QString &caption, const QString &name, int largura)
{
    auto *edit = form.field<QLineEdit>(caption, name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(largura);
    edit->setMaximumWidth(largura + 60);
    return edit;
}

} // namespace portaria_entrada_saida

using namespace portaria_entrada_saida;

TfrmPT_Entrada_Saida::TfrmPT_Entrada_Saida(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPT_Entrada_Saida"));
    setWindowTitle(QStringLiteral("Cadastro de Entrada e Saída"));
    Atalhos_Somente_Habilitados = true;

    // Asked once, when the window is created. The answer decides the approval button and whether
    // entries awaiting approval are added to the standard list.
    Usuario_Atual_Pode_Aprovar_Processo = frmMain->Verificar_Comportamento_Entidade(84, false);
    Abrir_Tabela(cdsPG_Responsavel_Frete, QStringLiteral("Geral"), QStringLiteral("dspPG_Responsavel_Frete"),
                 QStringLiteral("Select * From PG_Responsavel_Frete"));
    Abrir_Tabela(cdsPG_Tipo_Cobranca_Transporte, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Cobranca_Transporte"),
                 QStringLiteral("Select * From PG_Tipo_Cobranca_Transporte"));
    // Incoming and outgoing invoices are rows of the same table, held in two datasets. They are
    // opened here on entry 0, and Abrir_Itens later loads each one with its own direction.
    for (vx::ClientDataSet *itens : {&cdsPT_Entrada_Saida_Item_Entrada, &cdsPT_Entrada_Saida_Item_Saida}) {
        itens->setColumnLabels({{"ID_PT_Entrada_Saida", "Entrada/Saída"}, {"ID_PT_Entrada_Saida_Item", "Item"},
                                {"ID_Terceiro", "Terceiro"}, {"Tipo_Entrada_Saida", "Entrada ou Saída"}});
        Abrir_Tabela(*itens, QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida_Item"),
                     QStringLiteral("Select * From PT_Entrada_Saida_Item Where ID_PT_Entrada_Saida = 0"));
    }

    using vx::FieldType;
    auto form = Formulario(cdsPT_Entrada_Saida);
    // The identifier is read-only and auto-incremented, so the window never writes it; after an
    // insertion the entry has to be read again to learn it.
    vx::Field *id = form.field({"ID_PT_Entrada_Saida", "Identificador", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Caminhao", "Caminhão", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *motorista = form.field({"Nome_Motorista", "Motorista", FieldType::String, 60, vx::Required});
    vx::Field *documento = form.field({"Documento_Motorista", "RG, CPF, etc.", FieldType::String, 30, vx::Required});
    vx::Field *kmEntrada = form.field({"KM_Entrada", "KM Entrada", FieldType::Integer, 0});
    vx::Field *kmSaida = form.field({"KM_Saida", "KM Saída", FieldType::Integer, 0});
    vx::Field *chegada = form.field({"Data_Chegada", "Chegada", FieldType::DateTime, 0});
    vx::Field *entrada = form.field({"Data_Entrada", "Entrada", FieldType::DateTime, 0});
    vx::Field *saida = form.field({"Data_Saida", "Saída", FieldType::DateTime, 0});
    vx::Field *responsavelFrete = form.field({"ID_Responsavel_Frete", "Responsável Frete", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *coleta = form.field({"Possui_Ordem_Coleta", "Ordem de Coleta", FieldType::FixedString, 1, vx::Required});
    vx::Field *cliente = form.field({"Nome_Cliente", "Cliente", FieldType::String, 100});
    vx::Field *capacidadeDisponivel = form.field({"Capacidade_Carga_Disponivel", "Cap. de Carga Disponivel", FieldType::BCD, 0});
    form.field({"Numero_Cartao_PT_Entrada_Saida", "Cartão", FieldType::Integer, 0});
    // The order of this list matters: positions 0 to 3 are the entry weights, 4 to 7 the exit
    // weights and 8 to 11 the verifications. The three groups further down are cut from it by
    // position.
    QList<vx::Field *> pesos;
    for (int i = 1; i <= 4; ++i)
        pesos << form.field({Campo_Pesagem_Entrada(i), QStringLiteral("Peso %1").arg(i), FieldType::BCD, 0, vx::Hidden});
    for (int i = 1; i <= 4; ++i)
        pesos << form.field({Campo_Pesagem_Saida(i), QStringLiteral("Peso %1").arg(i), FieldType::BCD, 0, vx::Hidden});
    for (int i = 1; i <= 4; ++i)
        pesos << form.field({Campo_Pesagem_Verificacao(i), QStringLiteral("Peso %1").arg(i), FieldType::BCD, 0, vx::Hidden});
    vx::Field *justificativa = form.field({"Justificativa_da_Verificacao", "Justificativa", FieldType::String, 200, vx::Hidden});
    vx::Field *observacoes = form.field({"Observacoes_Gerais", "Observações Gerais", FieldType::String, 200});
    form.field({"ID_Resp_Aprovacao", "Responsável", FieldType::Integer, 0, vx::Hidden});
    vx::Field *aprovacao = form.field({"Data_da_Aprovacao", "Aprovação", FieldType::DateTime, 0, vx::ReadOnly});
    form.field({"ID_Status_PT_Entrada_Saida", "Status", FieldType::Integer, 0, vx::Hidden});
    vx::Field *processo = form.field({"Processo_de_Entrada_ou_Saida", "Tipo de Processo", FieldType::FixedString, 1, vx::Required});
    form.field({"ID_Resp_Data_Saida", "Resp. Saída", FieldType::Integer, 0, vx::Hidden});
    vx::Field *extras = form.field({"Valor_Custos_Extras", "Custos Extras", FieldType::BCD, 0, vx::Hidden});
    vx::Field *obsExtras = form.field({"Observacao_Custos_Extras", "Observação dos Custos Extras", FieldType::String, 100, vx::Hidden});
    vx::Field *porCapacidade = form.field({"Calculo_por_Capac_Tot_de_Carga", "Cálculo pela Capacidade Total", FieldType::FixedString, 1, vx::Hidden});
    vx::Field *capacidade = form.field({"Capacidade_Total_de_Carga", "Capacidade Total de Carga", FieldType::BCD, 0, vx::Hidden});
    vx::Field *unitario = form.field({"Custo_Unit_Frete_por_Tonelada", "Custo por Tonelada", FieldType::BCD, 0, vx::ReadOnly | vx::Hidden});
    vx::Field *aliquota = form.field({"Aliquota_ICMS_Frete", "Alíquota ICMS", FieldType::BCD, 0, vx::ReadOnly | vx::Hidden});
    vx::Field *custo = form.field({"Custo_Total_Frete", "Custo do Frete", FieldType::BCD, 0, vx::ReadOnly | vx::Hidden});
    vx::Field *custoIcms = form.field({"Custo_Total_Frete_com_ICMS", "Custo do Frete com ICMS", FieldType::BCD, 0, vx::ReadOnly | vx::Hidden});
    form.field({"Divergencia_Eliminada", "Divergência Eliminada", FieldType::String, 1, vx::Hidden});
    // All weights and capacities carry three decimals, the same precision at which the weighing
    // rules compare them.
    QList<vx::Field *> toneladas = pesos;
    toneladas << capacidadeDisponivel << capacidade;
    for (vx::Field *f : std::as_const(toneladas)) {
        f->setPrecision(18, 3);
        f->setDisplayFormat(QStringLiteral("0.000"));
    }
    for (vx::Field *f : {extras, unitario, custo, custoIcms}) {
        f->setPrecision(18, 2);
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
    }
    aliquota->setPrecision(6, 2);

    // The truck, by plate.
    auto caminhao = form.row();
    caminhao.edit(id)->setMaximumWidth(90);
    edtPlaca = caminhao.layout().field<QLineEdit>(QStringLiteral("Placa"), QStringLiteral("edtPlaca"));
    edtPlaca->setMaxLength(7);
    edtPlaca->setMaximumWidth(90);
    // The pattern accepts incomplete plates, so that typing is possible at all: up to three
    // letters, then up to four digits. "ABC1234" and "AB" pass, "A1B" does not. Whether the plate
    // exists is found out in edtPlacaExit.
    edtPlaca->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,3}[0-9]{0,4}")), edtPlaca));
    // textEdited is emitted only for changes made by the user, so the setText in this handler does
    // not call it again.
    QObject::connect(edtPlaca, &QLineEdit::textEdited, edtPlaca, [this](const QString &texto) {
        if (texto != texto.toUpper())
            edtPlaca->setText(texto.toUpper());
    });
    edtDescricao_Geral = mostrador(caminhao.layout(), QStringLiteral("Caminhão"), QStringLiteral("edtDescricao_Geral"), 260);
    edtStatus = mostrador(caminhao.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus"), 160);
    caminhao.stretch();
    auto transporte = form.row();
    edtTransportadora = mostrador(transporte.layout(), QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"), 260);
    edtTipo_Caminhao = mostrador(transporte.layout(), QStringLiteral("Tipo de Caminhão"), QStringLiteral("edtTipo_Caminhao"), 160);
    transporte.stretch();
    auto condutor = form.row();
    condutor.edit(motorista)->setMinimumWidth(260);
    condutor.edit(documento)->setMaximumWidth(160);
    condutor.edit(kmEntrada)->setMaximumWidth(90);
    condutor.edit(kmSaida)->setMaximumWidth(90);
    condutor.stretch();

    // The times; the buttons beside arrival and entry take the current time.
    auto horarios = form.row();
    // Does nothing outside an edit. The buttons capture this lambda by value, because the local
    // variable is gone by the time they are clicked.
    const auto agora = [this](const char *nome) {
        if (Editando())
            Campo(nome)->setAsDateTime(vx::now());
    };
    horarios.date(chegada, QStringLiteral("edtData_Chegada"));
    horarios.layout().button(QStringLiteral("btnData_Chegada"), QStringLiteral("F4"), [agora] { agora("Data_Chegada"); })
        ->setToolTip(QStringLiteral("Retornar Data e Hora Atuais (F4)"));
    horarios.date(entrada, QStringLiteral("edtData_Entrada"));
    horarios.layout().button(QStringLiteral("btnData_Entrada"), QStringLiteral("F4"), [agora] { agora("Data_Entrada"); })
        ->setToolTip(QStringLiteral("Retornar Data e Hora Atuais (F4)"));
    // Normally locked, since the exit time is written by the exit buttons. Only btnAlterarClick
    // opens it, for an entry that already has one.
    edtData_Saida = horarios.date(saida, QStringLiteral("edtData_Saida"));
    edtData_Saida->setEnabled(false);
    horarios.stretch();

    auto processoLinha = form.row();
    dblkpTipo_Processo = processoLinha.control(processo, QStringLiteral("dblkp"), new vx::DBComboBox, QStringLiteral("dblkpTipo_Processo"));
    // The two lists are matched by position: the first caption stores "E", the second "S". The
    // rest of the window tests those letters.
    dblkpTipo_Processo->setItems({kDescarga, kCarregamento}, {QStringLiteral("E"), QStringLiteral("S")});
    dblkpTipo_Processo->onChange = [this] { dblkpTipo_ProcessoChange(); };
    dblkpID_Responsavel_Frete = processoLinha.lookup(responsavelFrete, cdsPG_Responsavel_Frete, QStringLiteral("ID_Responsavel_Frete"),
                                                     QStringLiteral("Descricao_Responsavel_Frete"), QStringLiteral("dblkpID_Responsavel_Frete"));
    dblkpID_Responsavel_Frete->onChange = [this] { dblkpID_Responsavel_FreteChange(); };
    lbResponsavel_Frete = vx::captionLabel(dblkpID_Responsavel_Frete);
    // The caption may be missing, so it is tested here and again where it is hidden together with
    // its control.
    if (lbResponsavel_Frete)
        lbResponsavel_Frete->setText(QStringLiteral("Responsável Frete:"));
    dbcbPossui_Ordem_Coleta = processoLinha.yesNo(coleta, QStringLiteral("dbcbPossui_Ordem_Coleta"));
    processoLinha.stretch();
    auto clienteLinha = form.row();
    clienteLinha.edit(cliente)->setMinimumWidth(320);
    clienteLinha.calc(capacidadeDisponivel, QStringLiteral("edtCapacidade_Carga_Disponivel"));
    clienteLinha.stretch();

    // The weighings, one group per direction.
    auto pesagens = form.row();
    // Builds one weighing group. Each edit is filed in Edits_Pesagem under its field name, the
    // same text Proxima_Pesagem returns, so the next weighing can be enabled by name. The name of
    // the difference label comes from the group's: "gbProcesso_Entrada" gives
    // "lbDiferenca_Entrada". A null pointer means the group has no such label, as with the
    // verification.
    const auto grupo = [&](const QString &nome, const QString &titulo, const QList<vx::Field *> &campos, QLabel **diferenca) {
        auto g = pesagens.group(nome, titulo);
        for (vx::Field *f : campos)
            Edits_Pesagem.insert(f->fieldName(), g.calc(f, QStringLiteral("edt") + f->fieldName()));
        if (diferenca)
            *diferenca = g.layout().label(QStringLiteral("lbDiferenca_") + nome.mid(QStringLiteral("gbProcesso_").size()), QString());
        return findChild<QGroupBox *>(nome);
    };
    gbProcesso_Entrada = grupo(QStringLiteral("gbProcesso_Entrada"), QStringLiteral("Processo de Entrada"), pesos.mid(0, 4), &lbDiferenca_Entrada);
    gbProcesso_Saida = grupo(QStringLiteral("gbProcesso_Saida"), QStringLiteral("Processo de Saída"), pesos.mid(4, 4), &lbDiferenca_Saida);
    gbProcesso_Verificacao = grupo(QStringLiteral("gbProcesso_Verificacao"), QStringLiteral("Processo de Verificação"), pesos.mid(8, 4), nullptr);
    // The remarks beside the weighings, where the groups leave room.
    vx::FieldForm observacoesPesagem(pesagens.layout().add<QWidget>(QStringLiteral("pnlObservacoes")), Ds_padrao);
    observacoesPesagem.layout().container()->layout()->setContentsMargins(0, 0, 0, 0);
    observacoesPesagem.edit(justificativa, QStringLiteral("edtJustificativa_da_Verificacao"))->setMaximumWidth(640);
    observacoesPesagem.edit(observacoes, QStringLiteral("edtObservacoes_Gerais"))->setMaximumWidth(640);
    observacoesPesagem.layout().stretch();
    pesagens.stretch();

    // The invoices the truck brings in and takes out, read-only here, and the freight manifest
    // share a page control, so that the form fits the screen.
    auto paginas = form.layout().tabs(QStringLiteral("pcNotas_Frete"));
    vx::FieldForm paginaNotas(paginas.page(QStringLiteral("tbsNotas_Fiscais"), QStringLiteral("Notas Fiscais")), Ds_padrao);
    auto notas = paginaNotas.row();
    // Builds one invoice grid and its total. The grid is read-only because invoices are changed in
    // their own window, opened by a double click; the total label is filled by
    // Calcular_Totais_e_Diferencas.
    const auto grade = [&](vx::ClientDataSet &itens, vx::DataSource *fonte, const QString &nome, const QString &titulo, QLabel **total) {
        fonte->setDataSet(&itens);
        auto g = notas.group(nome + QStringLiteral("_Grupo"), titulo);
        auto *grid = g.layout().add(nome, new vx::DBGrid(fonte), titulo);
        grid->setReadOnly(true);
        grid->setColumns({
            {.fieldName = QStringLiteral("Nome_Fantasia"), .title = QStringLiteral("Terceiro")},
            {.fieldName = QStringLiteral("Serie_NF"), .title = QStringLiteral("Série")},
            {.fieldName = QStringLiteral("Numero_NF"), .title = QStringLiteral("NF")},
            {.fieldName = QStringLiteral("Quantidade_NF"), .title = QStringLiteral("Quantidade"), .displayFormat = QStringLiteral("0.000")},
            {.fieldName = QStringLiteral("Unidade_NF"), .title = QStringLiteral("Un.")},
        });
        grid->setMinimumHeight(96);
        *total = g.layout().label(QStringLiteral("lbQtde_Total_") + titulo, QString());
        return grid;
    };
    grdPT_Entrada_Saida_Item_Entrada =
        grade(cdsPT_Entrada_Saida_Item_Entrada, &dsPT_Entrada_Saida_Item_Entrada, QStringLiteral("grdPT_Entrada_Saida_Item_Entrada"), QStringLiteral("Entrada"), &lbQtde_Total_Entrada);
    grdPT_Entrada_Saida_Item_Saida =
        grade(cdsPT_Entrada_Saida_Item_Saida, &dsPT_Entrada_Saida_Item_Saida, QStringLiteral("grdPT_Entrada_Saida_Item_Saida"), QStringLiteral("Saída"), &lbQtde_Total_Saida);
    grdPT_Entrada_Saida_Item_Entrada->onDoubleClick = [this] { grdPT_Entrada_Saida_Item_EntradaDblClick(); };
    grdPT_Entrada_Saida_Item_Saida->onDoubleClick = [this] { grdPT_Entrada_Saida_Item_SaidaDblClick(); };

    pDiferenca_Peso_NFs_Pesagem_Fisica = paginaNotas.layout().label(QStringLiteral("pDiferenca_Peso_NFs_Pesagem_Fisica"), QString());
    // A QLabel paints its Window colour only with this set; without it the colours chosen in
    // Exibir_Diferenca_Peso_NFs_Pesagem_Fisica would not be seen.
    pDiferenca_Peso_NFs_Pesagem_Fisica->setAutoFillBackground(true);
    pDiferenca_Peso_NFs_Pesagem_Fisica->setAlignment(Qt::AlignCenter);

    // The freight manifest: what the user types, and what the server computed.
    vx::FieldForm frete(paginas.page(QStringLiteral("tbsManifesto_de_Frete"), QStringLiteral("Manifesto de Frete")), Ds_padrao);
    auto freteDigitado = frete.row();
    freteDigitado.calc(extras, QStringLiteral("edtValor_Custos_Extras"));
    freteDigitado.edit(obsExtras, QStringLiteral("edtObservacao_Custos_Extras"))->setMinimumWidth(300);
    freteDigitado.yesNo(porCapacidade, QStringLiteral("dbcbCalculo_por_Capac_Tot_de_Carga"));
    freteDigitado.calc(capacidade, QStringLiteral("edtCapacidade_Total_de_Carga"));
    freteDigitado.stretch();
    auto freteCalculado = frete.row();
    for (vx::Field *f : {unitario, aliquota, custo, custoIcms})
        freteCalculado.edit(f)->setMaximumWidth(110);
    RxDBLkpPG_Tipo_Cobranca_Transporte =
        mostrador(freteCalculado.layout(), QStringLiteral("Tipo de Cobrança"), QStringLiteral("RxDBLkpPG_Tipo_Cobranca_Transporte"), 180);
    freteCalculado.stretch();

    auto responsaveis = form.row();
    edtResponsavel = mostrador(responsaveis.layout(), QStringLiteral("Responsável"), QStringLiteral("edtResponsavel"), 220);
    responsaveis.edit(aprovacao)->setMaximumWidth(150);
    responsaveis.stretch();

    auto botoes = form.row();
    btnFinalizar = botoes.layout().button(QStringLiteral("btnFinalizar"), QStringLiteral("Finalizar"), [this] { btnFinalizarClick(); });
    btnSaida = botoes.layout().button(QStringLiteral("btnSaida"), QStringLiteral("Saída"), [this] { btnSaidaClick(); });
    btnSaida->setToolTip(QStringLiteral("Registrar a saída do veículo"));
    btnAprovacao = botoes.layout().button(QStringLiteral("btnAprovacao"), QStringLiteral("Aprovar"), [this] { btnAprovacaoClick(); });
    btnAprovacao->setEnabled(Usuario_Atual_Pode_Aprovar_Processo);
    btnVisualiza_NF_Entrada = botoes.layout().button(QStringLiteral("btnVisualiza_NF_Entrada"), QStringLiteral("Visualizar NF de Entrada"),
                                                     [this] { btnVisualiza_NF_EntradaClick(); });
    btnMovimento = botoes.layout().button(QStringLiteral("btnMovimento"), QStringLiteral("Visualizar NF de Saída"), [this] { btnMovimentoClick(); });
    botoes.stretch();

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnEfetuar_Saida_sem_Pesagem = bar.button(QStringLiteral("btnEfetuar_Saida_sem_Pesagem"), QStringLiteral("saida_sem_pesagem"),
                                              QStringLiteral("Efetuar Saída sem Pesagem"), [this] { btnEfetuar_Saida_sem_PesagemClick(); });
    // Stays off until FormShow has found that the company weighs electronically.
    btnEfetuar_Saida_sem_Pesagem->setEnabled(false);

    vx::onExit(edtPlaca, [this] { edtPlacaExit(); });
    // The handlers come after the controls and before the table is opened at the end: the refresh
    // writes to nearly every display box and label created above, so all of them must exist by the
    // first scroll.
    cdsPT_Entrada_Saida.afterScroll = [this](vx::ClientDataSet &) { cdsPT_Entrada_SaidaAfterScroll(); };
    // Defaults of a new entry. It starts with status 1, the only one for which the button that
    // finalises is shown, and as an unloading, the process for which the freight payer is asked.
    cdsPT_Entrada_Saida.onNewRecord = [this](vx::ClientDataSet &) {
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        Campo("Possui_Ordem_Coleta")->setAsString(QStringLiteral("N"));
        Campo("Data_Chegada")->setAsDateTime(vx::now());
        Campo("ID_Status_PT_Entrada_Saida")->setAsInteger(1);
        Campo("Processo_de_Entrada_ou_Saida")->setAsString(QStringLiteral("E"));
        Campo("Calculo_por_Capac_Tot_de_Carga")->setAsString(QStringLiteral("N"));
        Campo("ID_Resp_Aprovacao")->setAsInteger(frmMain->Entidade_Atual);
        Campo("Divergencia_Eliminada")->setAsString(QStringLiteral("N"));
    };

    // In electronic mode the scale writes the weights: they are only shown.
    const bool manual = !Verificar_Pesagem_Eletronica();
    // In Qt a control inside a disabled group stays disabled even when it is enabled itself, so
    // this alone keeps the weights locked in electronic mode. In manual mode the groups are open
    // and the single edits are switched one at a time.
    for (QGroupBox *g : {gbProcesso_Entrada, gbProcesso_Saida, gbProcesso_Verificacao})
        g->setEnabled(manual);
    Desabilitar_Pesagens();
    resize(1180, 760);
    Tabela_Padrao().setColumnLabels({{"Data_Eliminacao_Divergencia", "Data Eliminação Divergência"}, {"ID_Resp_Eliminacao_Divergencia", "Responsável Eliminação Divergência"}});
    Abrir_Cadastro(QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida"),
                   QStringLiteral("Select * From PT_Entrada_Saida Where ID_PT_Entrada_Saida = 0"));
}

vx::Field *TfrmPT_Entrada_Saida::Campo(const char *Nome) const
{
    return cdsPT_Entrada_Saida.fieldByName(QString::fromLatin1(Nome));
}

// Null reads as 0, so callers test for a missing number with <= 0 or compare with the value they
// expect.
int TfrmPT_Entrada_Saida::Inteiro(const char *Nome) const
{
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? 0 : int(f->asInteger());
}

// Null reads as zero, which lets the sign tests on weights and costs work without a separate null
// check.
vx::Decimal TfrmPT_Entrada_Saida::Decimal(const char *Nome) const
{
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

bool TfrmPT_Entrada_Saida::Tem_Entrada() const
{
    return cdsPT_Entrada_Saida.active() && !cdsPT_Entrada_Saida.isEmpty();
}

// 0 stands for no entry and matches none of the statuses tested in this window, so buttons that
// depend on a status stay off for an empty list.
int TfrmPT_Entrada_Saida::Status() const
{
    return Tem_Entrada() ? Inteiro("ID_Status_PT_Entrada_Saida") : 0;
}

QString TfrmPT_Entrada_Saida::Processo() const
{
    return Tem_Entrada() ? Campo("Processo_de_Entrada_ou_Saida")->asString().trimmed() : QString();
}

// Copies the weights out of the current record, including one just typed in an open edit. A null
// field becomes nullopt, and without an entry all twelve are. A stored zero is passed on as zero,
// which Proxima_Pesagem also takes as still to be weighed.
TPesagens_PT_Entrada_Saida TfrmPT_Entrada_Saida::Pesagens() const
{
    TPesagens_PT_Entrada_Saida p;
    const auto ler = [this](const QString &nome) -> std::optional<vx::Decimal> {
        const vx::Field *f = cdsPT_Entrada_Saida.fieldByName(nome);
        if (!Tem_Entrada() || f->isNull())
            return std::nullopt;
        return f->asDecimal();
    };
    for (int i = 0; i < 4; ++i) {
        p.Entrada[i] = ler(Campo_Pesagem_Entrada(i + 1));
        p.Saida[i] = ler(Campo_Pesagem_Saida(i + 1));
        p.Verificacao[i] = ler(Campo_Pesagem_Verificacao(i + 1));
    }
    return p;
}

// Asks the server on each call and keeps nothing, so a method that needs the answer in several
// steps holds it in a local variable. An empty answer counts as manual weighing.
bool TfrmPT_Entrada_Saida::Verificar_Pesagem_Eletronica() const
{
    const QString n = Select_Generico_Valor_Geral(QStringLiteral("Select Count(*) From PG_Parametro Where ID_Empresa = %1"
                                                                 " and Controle_de_Pesagem_Eletronica = 'S'")
                                                      .arg(vx::sqlNumber(frmMain->Empresa_Atual)))
                          .trimmed();
    return !n.isEmpty() && n != QLatin1String("0");
}

// A truck without a type, or a type without a number, gives 0 here; the weighing rules then treat
// it as a one-process type.
int TfrmPT_Entrada_Saida::Retornar_Qtde_Processos_de_Pesagem() const
{
    return int(vx::strToIntDef(Select_Generico_Valor_Geral(QStringLiteral("Select T.Qtde_de_Processos_de_Pesagem From PG_Caminhao C,"
                                                                          " PG_Tipo_Caminhao T Where C.ID_Caminhao = %1"
                                                                          " and T.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao")
                                                               .arg(vx::sqlNumber(Inteiro("ID_Caminhao"))))
                                   .trimmed(),
                               0));
}

// Gives 0 when the truck or its carrier is not found, so the test for 1 that makes the freight
// rules apply fails.
int TfrmPT_Entrada_Saida::Tipo_Cobranca_Transporte() const
{
    return int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select T.ID_Tipo_Cobranca_Transporte From PG_Caminhao C,"
                                                                        " PG_Transportadora T Where C.ID_Caminhao = %1"
                                                                        " and T.ID_Transportadora = C.ID_Transportadora")
                                                             .arg(vx::sqlNumber(Inteiro("ID_Caminhao"))))
                                   .trimmed(),
                               0));
}

// An entry given by the opener wins and is listed even when it is closed. Otherwise the list holds
// the entries without an exit, and for a user who may approve also those with status 3.
void TfrmPT_Entrada_Saida::Montar_Sentenca_SQL_Padrao()
{
    QString sql = QStringLiteral("Select * From PT_Entrada_Saida Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // The brackets, here and around the status test below, keep each "or" inside its own
    // condition. Without them the "or" would split the whole Where, and entries of other companies
    // would be listed.
    const QString semSaida = QStringLiteral("(Data_Saida Is Null or Data_Saida = '')");
    if (ID_PT_Entrada_Saida > 0)
        sql += QStringLiteral(" and ID_PT_Entrada_Saida = ") + vx::sqlNumber(ID_PT_Entrada_Saida);
    else if (Usuario_Atual_Pode_Aprovar_Processo)
        sql += QStringLiteral(" and (ID_Status_PT_Entrada_Saida = 3 or ") + semSaida + QLatin1Char(')');
    else
        sql += QStringLiteral(" and ") + semSaida;
    Sentenca_SQL_Padrao = sql + QStringLiteral(" Order By ID_PT_Entrada_Saida");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
}

void TfrmPT_Entrada_Saida::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The opener may hand over an entry through this property, so it has to be read before the
    // sentence is built.
    vx::takeProperty(this, "ID_PT_Entrada_Saida", ID_PT_Entrada_Saida);
    Montar_Sentenca_SQL_Padrao();
    Reabrir_Tabela(cdsPT_Entrada_Saida, Sentenca_SQL_Atual);
    btnEfetuar_Saida_sem_Pesagem->setEnabled(Verificar_Pesagem_Eletronica());
    // Called outright, so that the displays are filled whether or not the reopening caused a
    // scroll, for instance with an empty list.
    cdsPT_Entrada_SaidaAfterScroll();
}

// ---- Display ----

void TfrmPT_Entrada_Saida::Abrir_Itens()
{
    const auto sentenca = [this](const char *tipo) {
        // The name typed on the invoice row is preferred; when it is blank the registered name of
        // the third party is shown. The left join keeps rows whose third party is not registered.
        return QStringLiteral("Select I.*, Case When LTrim(RTrim(IsNull(I.Nome_Fantasia_Terceiro, ''))) = '' Then T.Nome_Fantasia"
                              " Else I.Nome_Fantasia_Terceiro End as Nome_Fantasia From PT_Entrada_Saida_Item I"
                              " Left Join PG_Terceiro T On T.ID_Terceiro = I.ID_Terceiro Where I.ID_Empresa = %1"
                              " and I.ID_PT_Entrada_Saida = %2 and I.Tipo_Entrada_Saida = '%3'"
                              " Order By I.ID_PT_Entrada_Saida, I.ID_PT_Entrada_Saida_Item, I.Nome_Fantasia_Terceiro, I.Serie_NF, I.Numero_NF")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Tem_Entrada() ? Inteiro("ID_PT_Entrada_Saida") : 0),
                 QString::fromLatin1(tipo));
    };
    Reabrir_Tabela(cdsPT_Entrada_Saida_Item_Entrada, sentenca("E"));
    Reabrir_Tabela(cdsPT_Entrada_Saida_Item_Saida, sentenca("S"));
    // These counts serve as rules elsewhere: a loading may not have incoming invoices, an
    // unloading cannot be finalised without one, and incoming weights are asked for only when
    // there is one.
    RecordCount_Itens_Entrada = cdsPT_Entrada_Saida_Item_Entrada.recordCount();
    RecordCount_Itens_Saida = cdsPT_Entrada_Saida_Item_Saida.recordCount();
}

// Brings everything not bound to the dataset in line with the current entry: truck, texts,
// invoices, totals, colours and buttons. It is also called directly after cancelling, deleting,
// searching and editing invoices, so it must work with no entry at all; identifiers are then sent
// as 0 and texts come out empty.
void TfrmPT_Entrada_Saida::cdsPT_Entrada_SaidaAfterScroll()
{
    const int status = Status();
    btnSaida->setEnabled(status == 4 && Campo("Data_Saida")->isNull());
    const Vetor_Dinamico_Padrao caminhao = Select_Generico_Linha_Geral(
        QStringLiteral("Select Placa + ' - ' + Descricao_Geral From PG_Caminhao Where ID_Empresa = %1 and ID_Caminhao = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Tem_Entrada() ? Inteiro("ID_Caminhao") : 0)));
    edtDescricao_Geral->setText(caminhao.isEmpty() ? QString() : caminhao[0].trimmed());
    // The plate box is only for input. It is emptied so that a plate left there is not taken for
    // the truck of the entry now shown, whose plate stands in edtDescricao_Geral.
    edtPlaca->clear();
    Abrir_Itens();
    // Four texts in one query. Each one is a subselect with Max, which yields one value or Null,
    // so a missing carrier does not lose the other three.
    const Vetor_Dinamico_Padrao textos = Select_Generico_Linha_Geral(
        QStringLiteral("Select (Select Max(Descricao_Entidade) From CA_Entidade Where ID_Entidade = %1),"
                       " (Select Max(Descr_Status_PT_Entrada_Saida) From PT_Status_Entrada_Saida Where ID_Status_PT_Entrada_Saida = %2),"
                       " (Select Max(T.Nome_Razao_Transportadora) From PG_Caminhao C, PG_Transportadora T Where C.ID_Caminhao = %3"
                       " and T.ID_Transportadora = C.ID_Transportadora),"
                       " (Select Max(Y.Descricao_Tipo_Caminhao) From PG_Caminhao C, PG_Tipo_Caminhao Y Where C.ID_Caminhao = %3"
                       " and Y.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao)")
            .arg(vx::sqlNumber(Tem_Entrada() ? Inteiro("ID_Resp_Aprovacao") : 0), vx::sqlNumber(status),
                 vx::sqlNumber(Tem_Entrada() ? Inteiro("ID_Caminhao") : 0)));
    // Same order as the four subselects above; changing one means changing the other.
    QLineEdit *const destinos[] = {edtResponsavel, edtStatus, edtTransportadora, edtTipo_Caminhao};
    for (int i = 0; i < 4; ++i)
        destinos[i]->setText(i < textos.size() ? textos[i].trimmed() : QString());
    btnFinalizar->setVisible(Tem_Entrada() && status == 1);
    // Reset first, so that an empty list shows 0.000 instead of the difference of the entry shown
    // before.
    Diferenca_entre_Peso_NFs_e_Pesagem_Fisica = vx::Decimal();
    if (Tem_Entrada())
        Calcular_Totais_e_Diferencas();
    Exibir_Diferenca_Peso_NFs_Pesagem_Fisica();
    dbcbPossui_Ordem_Coleta->setEnabled(Editando());
    const vx::Value cobranca = cdsPG_Tipo_Cobranca_Transporte.lookup(QStringLiteral("ID_Tipo_Cobranca_Transporte"),
                                                                     {vx::Value(Tipo_Cobranca_Transporte())},
                                                                     QStringLiteral("Descr_Tipo_Cobranca_Transporte"));
    RxDBLkpPG_Tipo_Cobranca_Transporte->setText(Tem_Entrada() && !cobranca.isNull() ? cobranca.toString().trimmed() : QString());
    // Last, because it sets what is visible and required from the process of the entry now
    // current, and goes on to the freight rule.
    dblkpTipo_ProcessoChange();
}

// Works out both net loads, both invoice totals and the difference shown under the grids. The
// incoming total is summed by the server; the outgoing one is added up row by row, since each row
// must first pass NF_Saida_Conta_Como_Carregada.
void TfrmPT_Entrada_Saida::Calcular_Totais_e_Diferencas()
{
    const TPesagens_PT_Entrada_Saida p = Pesagens();
    lbDiferenca_Entrada->setText(Texto_Diferenca_Pesagem(Peso_Liquido_Descarga(p)));
    lbDiferenca_Saida->setText(Texto_Diferenca_Pesagem(Peso_Liquido_Carregamento(p)));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString entrada = vx::sqlNumber(Inteiro("ID_PT_Entrada_Saida"));
    const vx::Decimal totalEntrada = vx::strToDecimalDef(
        Select_Generico_Valor_Geral(QStringLiteral("Select Sum(Quantidade_NF) From PT_Entrada_Saida_Item Where ID_Empresa = %1"
                                                   " and ID_PT_Entrada_Saida = %2 and Tipo_Entrada_Saida = 'E'")
                                        .arg(empresa, entrada))
            .trimmed());
    // An outgoing row counts by the item of its latest invoice of that third party and number.
    vx::Decimal totalSaida;
    vx::ClientDataSet &saidas = cdsPT_Entrada_Saida_Item_Saida;
    for (saidas.first(); !saidas.eof(); saidas.next()) {
        // One query per outgoing row. The first item of the latest invoice speaks for the whole
        // row: its operation, lot and product group decide whether the row's full quantity counts.
        const Vetor_Dinamico_Padrao item = Select_Generico_Linha_SFA(
            QStringLiteral("Select Top 1 E.Identificador_CFOP, IsNull(I.ID_Lote_Item_Fat, 0), IsNull(T.ID_Grupo_Produto, 0)"
                           " From FA_Nota_Fiscal N Join FA_Nota_Fiscal_Item I On I.ID_Serie = N.ID_Serie and I.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                           " Left Join PG_Entrada_Saida E On E.ID_Empresa = N.ID_Empresa and E.ID_Entrada_Saida = I.ID_Entrada_Saida"
                           " Left Join CE_Produto P On P.ID_Produto = I.ID_Produto_Item_Fat"
                           " Left Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                           " Where N.ID_Empresa = %1 and N.ID_Terceiro = %2 and N.ID_Nota_Fiscal = %3"
                           " Order By N.Data_Emissao_NF_Fat Desc, I.ID_Nota_Fiscal_Item")
                .arg(empresa, vx::sqlNumber(saidas.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()),
                     vx::sqlNumber(saidas.fieldByName(QStringLiteral("Numero_NF"))->asInteger())));
        // A row whose invoice is not found gives fewer than three values and is left out of the
        // total.
        if (item.size() >= 3
            && NF_Saida_Conta_Como_Carregada(item[0], int(vx::strToIntDef(item[1].trimmed(), 0)), int(vx::strToIntDef(item[2].trimmed(), 0))))
            totalSaida += saidas.fieldByName(QStringLiteral("Quantidade_NF"))->asDecimal();
    }
    lbQtde_Total_Entrada->setText(Texto_Total_Pesagem(totalEntrada));
    lbQtde_Total_Saida->setText(Texto_Total_Pesagem(totalSaida));
    // The difference is the weighed load minus the documents, and anything other than "E" is
    // treated as a loading. An unloading weighed at 18.020 against invoices of 18.000 gives 0.020,
    // a surplus; 17.980 gives -0.020, a shortfall.
    Diferenca_entre_Peso_NFs_e_Pesagem_Fisica = Processo() != QLatin1String("E")
                                                    ? Peso_Liquido_Carregamento(p) - totalSaida
                                                    : Peso_Liquido_Descarga(p) - totalEntrada;
    // The loop left the outgoing rows at their end. Going back to the first gives the grid a
    // current row again, which the button that opens the invoice reads.
    cdsPT_Entrada_Saida_Item_Entrada.first();
    saidas.first();
}

void TfrmPT_Entrada_Saida::Exibir_Diferenca_Peso_NFs_Pesagem_Fisica()
{
    pDiferenca_Peso_NFs_Pesagem_Fisica->setText(Legenda_Diferenca_Pesagem(Diferenca_entre_Peso_NFs_e_Pesagem_Fisica));
    // Starts from the application's palette each time, not from the label's own, so that the red
    // or the highlight of the previous entry does not remain.
    QPalette cores = QApplication::palette();
    switch (Cor_Diferenca_Pesagem(Processo() != QLatin1String("E"), Diferenca_entre_Peso_NFs_e_Pesagem_Fisica)) {
    case TCor_Diferenca_Pesagem::Padrao:
        cores.setColor(QPalette::Window, cores.color(QPalette::Button));
        break;
    case TCor_Diferenca_Pesagem::Destaque:
        cores.setColor(QPalette::Window, cores.color(QPalette::Highlight));
        cores.setColor(QPalette::WindowText, cores.color(QPalette::HighlightedText));
        break;
    case TCor_Diferenca_Pesagem::Vermelho:
        cores.setColor(QPalette::Window, Qt::red);
        break;
    }
    pDiferenca_Peso_NFs_Pesagem_Fisica->setPalette(cores);
}

// Adjusts the form to the process: the freight payer is shown and required only for an unloading.
// Runs when the user changes the process and at the end of each refresh.
void TfrmPT_Entrada_Saida::dblkpTipo_ProcessoChange()
{
    const bool descarga = Processo() == QLatin1String("E");
    dblkpID_Responsavel_Frete->setVisible(descarga);
    if (lbResponsavel_Frete)
        lbResponsavel_Frete->setVisible(descarga);
    // The requirement has to go together with the control; otherwise a loading would be refused
    // for a field the user cannot see.
    Campo("ID_Responsavel_Frete")->setRequired(descarga);
    // The freight rule depends on the process as well as on the payer, so it is worked out again
    // here.
    dblkpID_Responsavel_FreteChange();
}

void TfrmPT_Entrada_Saida::dblkpID_Responsavel_FreteChange()
{
    // The same three conditions decide in btnFinalizarClick whether the freight is checked. The
    // two places have to be changed together.
    Campo("Calculo_por_Capac_Tot_de_Carga")
        ->setRequired(Tem_Entrada() && Inteiro("ID_Responsavel_Frete") == 2 && Processo() == QLatin1String("E")
                      && Tipo_Cobranca_Transporte() == 1);
}

// ---- The truck ----

void TfrmPT_Entrada_Saida::edtPlacaExit(bool Pelo_Confirmar)
{
    // Trimmed and in capitals, so that the search does not depend on how the plate was typed.
    const QString placa = edtPlaca->text().trimmed().toUpper();
    // Leaving the box empty is allowed while filling in the form. Only a confirmation, which
    // cannot go on without a truck, shows the message and puts the focus back.
    if (placa.isEmpty()) {
        if (Pelo_Confirmar) {
            vx::information(QStringLiteral("Para gravar uma Entrada / Saída é obrigatório escolher um caminhão.\rDigite a placa do caminhão."));
            edtPlaca->setFocus();
        }
        return;
    }
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.ID_Caminhao, A.Placa + ' - ' + A.Descricao_Geral, A.Nome_Motorista, A.Documento_Motorista,"
                       " B.Nome_Razao_Transportadora, C.Descricao_Tipo_Caminhao, IsNull(C.Capacidade_Total_de_Carga, 0)"
                       " From PG_Caminhao A Left Join PG_Transportadora B On B.ID_Transportadora = A.ID_Transportadora"
                       " Left Join PG_Tipo_Caminhao C On C.ID_Tipo_Caminhao = A.ID_Tipo_Caminhao"
                       " Where A.ID_Empresa = %1 and A.Placa = %2")
            .arg(empresa, vx::sqlText(placa)));
    // Fewer than seven columns means that no truck was found. The user may register it now, and
    // the truck window gets the plate so that it need not be typed twice.
    if (linha.size() < 7) {
        if (!vx::confirm(QStringLiteral("A placa digitada não foi encontrada. Deseja cadastrar o caminhão agora?")))
            return;
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Caminhao"), this, [&](QWidget &janela) {
            janela.setProperty("Insercao_Automatica", true);
            janela.setProperty("Placa_Inclusao_Automatica", placa.left(7));
        });
        // Searches again after the registration. If the truck is still not there the question
        // comes back, and answering no ends it.
        edtPlacaExit(Pelo_Confirmar);
        return;
    }
    const QString caminhao = linha[0].trimmed();
    const QString abertas =
        Select_Generico_Valor_Geral(QStringLiteral("Select Count(*) From PT_Entrada_Saida Where ID_Empresa = %1 and ID_Caminhao = %2"
                                                   " and Data_Saida Is Null")
                                        .arg(empresa, vx::sqlNumber(vx::strToIntDef(caminhao, 0))));
    // A truck has to leave before it can come in again: an entry of this truck without an exit
    // time stops the choice, before any field has been changed.
    if (vx::strToIntDef(abertas.trimmed(), 0) > 0) {
        vx::information(QStringLiteral("O caminhão informado encontra-se atualmente com a saída pendente.\r"
                                       "Efetue a saída do caminhão antes de realizar a nova entrada."));
        return;
    }
    // Outside an edit the plate is looked up, but nothing is written to the record.
    if (!Editando())
        return;
    Campo("ID_Caminhao")->setAsInteger(vx::strToIntDef(caminhao, 0));
    // These boxes are not bound to the dataset, so the new truck's texts are set by hand;
    // cancelling restores them through the refresh.
    edtDescricao_Geral->setText(linha[1].trimmed());
    edtTransportadora->setText(linha[4].trimmed());
    edtTipo_Caminhao->setText(linha[5].trimmed());
    // The truck's usual driver and document only fill gaps. What the user has already typed is
    // kept, as the driver may be another one this time.
    if (Campo("Nome_Motorista")->asString().trimmed().isEmpty())
        Campo("Nome_Motorista")->setAsString(linha[2].trimmed());
    if (Campo("Documento_Motorista")->asString().trimmed().isEmpty())
        Campo("Documento_Motorista")->setAsString(linha[3].trimmed());
    Campo("Capacidade_Total_de_Carga")->setAsDecimal(vx::strToDecimalDef(linha[6].trimmed()));
    edtPlaca->clear();
}

// ---- Editing ----

void TfrmPT_Entrada_Saida::Desabilitar_Pesagens()
{
    for (vx::DBCalcEdit *edit : std::as_const(Edits_Pesagem))
        edit->setEnabled(false);
    // The empty name tells Definir_Status_Pela_Pesagem that no weight was open for typing.
    Pesagem_Habilitada.clear();
}

// At most one weight is open at a time. The previous one is closed first, then the first empty
// weight in typing order is opened. With all weights typed the name is empty, no edit is found
// under it, and all of them stay closed.
void TfrmPT_Entrada_Saida::Habilitar_Proxima_Pesagem()
{
    Desabilitar_Pesagens();
    Pesagem_Habilitada = Proxima_Pesagem(Pesagens(), RecordCount_Itens_Entrada > 0, Processo(), Retornar_Qtde_Processos_de_Pesagem());
    if (vx::DBCalcEdit *edit = Edits_Pesagem.value(Pesagem_Habilitada))
        edit->setEnabled(true);
}

// Gives the entry the status that follows from the weight just typed. Example for a one-process
// unloading: weights 30.000 and 12.000 make 18.000 net; invoices of 18.000 give status 4, invoices
// of 17.990 give 3. It must run before the record is posted, so that weight and status are saved
// together.
void TfrmPT_Entrada_Saida::Definir_Status_Pela_Pesagem()
{
    // A new entry has no weighing open yet, since only btnAlterarClick enables one, so its status
    // is left alone.
    if (cdsPT_Entrada_Saida.state() != vx::DataSetState::Edit || Pesagem_Habilitada.isEmpty())
        return;
    const QString entrada = vx::sqlNumber(Inteiro("ID_PT_Entrada_Saida"));
    const vx::Decimal carregado = vx::strToDecimalDef(
        Select_Generico_Valor_Geral(QStringLiteral("Select Sum(IsNull(I.Quantidade_Bruta_Carregada, 0)) From FA_Carregamento_Item I,"
                                                   " FA_Carregamento C Where C.ID_Carregamento = I.ID_Carregamento"
                                                   " and I.ID_Status_Carregamento_Item = 1 and C.ID_Status_Carregamento <> 5"
                                                   " and C.ID_PT_Entrada_Saida = %1")
                                        .arg(entrada))
            .trimmed());
    const vx::Decimal notas = vx::strToDecimalDef(
        Select_Generico_Valor_Geral(QStringLiteral("Select Sum(Quantidade_NF) From PT_Entrada_Saida_Item Where ID_PT_Entrada_Saida = %1"
                                                   " and Tipo_Entrada_Saida = 'E'")
                                        .arg(entrada))
            .trimmed());
    const int atual = Inteiro("ID_Status_PT_Entrada_Saida");
    const int status =
        Status_Pela_Pesagem(Pesagem_Habilitada, Pesagens(), Processo(), Retornar_Qtde_Processos_de_Pesagem(), notas, carregado, atual);
    // Written only when it changes, so that an ordinary weighing does not touch the field.
    if (status != atual)
        Campo("ID_Status_PT_Entrada_Saida")->setAsInteger(status);
}

void TfrmPT_Entrada_Saida::btnAlterarClick()
{
    // With an empty list there is nothing to edit, and the field writes below need a current
    // record.
    if (!Tem_Entrada())
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return;
    // The user who alters the entry becomes its responsible person, as on insertion.
    Campo("ID_Resp_Aprovacao")->setAsInteger(frmMain->Entidade_Atual);
    if (!Verificar_Pesagem_Eletronica())
        Habilitar_Proxima_Pesagem();
    // Only an entry that has already left can have its exit time corrected by hand; for the others
    // the time comes from the exit buttons.
    if (Status() == 4 && !Campo("Data_Saida")->isNull())
        edtData_Saida->setEnabled(true);
    dbcbPossui_Ordem_Coleta->setEnabled(true);
}

// Checks the entry, lets the weighing set the status, saves, and then reads the entry again and
// has its freight recomputed. Each refusal returns before the base class saves, leaving the edit
// open for correction.
void TfrmPT_Entrada_Saida::btnconfirmarClick()
{
    // Cleared first, so that a refusal below is not read as the success of an earlier save.
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    // Read before saving, because the dataset is no longer in insert state afterwards and
    // Reler_Entrada has to know.
    const bool inserindo = cdsPT_Entrada_Saida.state() == vx::DataSetState::Insert;
    if (Processo() == QLatin1String("S") && RecordCount_Itens_Entrada > 0) {
        vx::information(kDescargaComNFs);
        return;
    }
    // The truck is chosen through the plate box, which may still hold a plate not yet looked up.
    // This does so now, or asks for one; the user then confirms again.
    if (Campo("ID_Caminhao")->isNull()) {
        edtPlacaExit(true);
        return;
    }
    // Asked once, so that the status and the locking of the weights below follow the same mode.
    const bool manual = !Verificar_Pesagem_Eletronica();
    if (manual)
        Definir_Status_Pela_Pesagem();
    TfrmPadraoCadastro::btnconfirmarClick();
    if (manual && Atualizacao_OK)
        Desabilitar_Pesagens();
    if (!Atualizacao_OK)
        return;
    edtData_Saida->setEnabled(false);
    // The reread comes first: a new entry gets its identifier from the server, and the freight
    // command sends the identifier of the current record.
    Reler_Entrada(inserindo);
    Atualizar_Custo_Frete();
}

void TfrmPT_Entrada_Saida::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    edtData_Saida->setEnabled(false);
    Desabilitar_Pesagens();
    // The truck texts changed by a plate typed during the edit are not undone by the dataset, so
    // they are loaded again.
    cdsPT_Entrada_SaidaAfterScroll();
}

void TfrmPT_Entrada_Saida::btnExcluirClick()
{
    Atualizacao_OK = false;
    // The entry cannot be deleted while one of its invoice rows is being edited.
    const auto editando = [](const vx::ClientDataSet &ds) {
        return ds.state() == vx::DataSetState::Edit || ds.state() == vx::DataSetState::Insert;
    };
    const QString antes = QStringLiteral("Antes de Excluir a Entrada/Saida é necessário concluir \r");
    if (editando(cdsPT_Entrada_Saida_Item_Entrada)) {
        vx::information(antes + QStringLiteral("a Alteração dos Itens de Entrada."));
        return;
    }
    if (editando(cdsPT_Entrada_Saida_Item_Saida)) {
        vx::information(antes + QStringLiteral("a Alteração dos Itens de Saída."));
        return;
    }
    if (!Tem_Entrada())
        return;
    // Asks the server instead of the loaded record, since another workstation may have registered
    // the exit in the meantime.
    const QString abertas = Select_Generico_Valor_Geral(QStringLiteral("Select Count(*) From PT_Entrada_Saida Where ID_Empresa = %1"
                                                                       " and ID_PT_Entrada_Saida = %2 and Data_Saida Is Null")
                                                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_PT_Entrada_Saida"))));
    if (vx::strToIntDef(abertas.trimmed(), 0) <= 0) {
        vx::information(QStringLiteral("Somente registros sem data de saída podem ser excluídos!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    cdsPT_Entrada_SaidaAfterScroll();
}

void TfrmPT_Entrada_Saida::Reler_Entrada(bool Novo_Registro)
{
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_PT_Entrada_Saida"), Novo_Registro);
    cdsPT_Entrada_SaidaAfterScroll();
}

// Makes one change to the saved entry outside the user's own editing: enter edit mode, run
// Alterar, save, and cancel if the save fails. It returns whether the change was saved, and
// Alterar is not run at all if edit mode was refused.
bool TfrmPT_Entrada_Saida::Gravar_na_Entrada(const std::function<void()> &Alterar)
{
    // The base class's methods are called by name on purpose. This window's own versions would
    // also open a weighing, set the responsible person, recompute the status and send the freight
    // command.
    TfrmPadraoCadastro::btnAlterarClick();
    if (!Editando())
        return false;
    Alterar();
    TfrmPadraoCadastro::btnconfirmarClick();
    // Without the cancellation a failed save would leave the window in edit mode with a change the
    // user never typed.
    if (!Atualizacao_OK)
        TfrmPadraoCadastro::btnCancelarClick();
    return Atualizacao_OK;
}

// ---- Finalising, exits and approval ----

void TfrmPT_Entrada_Saida::btnFinalizarClick()
{
    // Not during an edit: the writes below start and end an edit of their own.
    if (!Tem_Entrada() || Editando())
        return;
    const QString processo = Processo();
    // Each process has its condition on incoming invoices: an unloading needs at least one, a
    // loading must have none.
    if (processo == QLatin1String("E") && RecordCount_Itens_Entrada == 0) {
        vx::information(QStringLiteral("Devem ser informadas as NF´s de Entrada!"));
        return;
    }
    if (processo == QLatin1String("S") && RecordCount_Itens_Entrada > 0) {
        vx::information(kDescargaComNFs);
        return;
    }
    // For these entries the freight cost must be known before finalising: extra costs need a
    // remark, and a total of zero or less, which includes one not yet computed, is refused.
    if (Processo() == QLatin1String("E") && Inteiro("ID_Responsavel_Frete") == 2 && Tipo_Cobranca_Transporte() == 1) {
        if (Decimal("Valor_Custos_Extras").sign() > 0 && Campo("Observacao_Custos_Extras")->asString().trimmed().isEmpty()) {
            vx::information(QStringLiteral("Obrigatório informar a Observação dos Custos Extras"));
            return;
        }
        if (Decimal("Custo_Total_Frete").sign() <= 0) {
            vx::information(QStringLiteral("Não é possível finalizar uma entrada de caminhão cujo Custo do Frete não possa ser calculado !!!"));
            return;
        }
    }
    // Kept for the whole method, so the card and the status written at the end belong to the same
    // mode.
    const bool eletronica = Verificar_Pesagem_Eletronica();
    if (eletronica) {
        const std::optional<QString> resposta =
            vx::inputBox(QStringLiteral("Cartão de Controle de Pesagem"), QStringLiteral("Forneça o número do Cartão:"));
        const QString texto = resposta.value_or(QString()).trimmed();
        // Cancelling the box and leaving it empty both end here without a message, and nothing has
        // been changed.
        if (texto.isEmpty())
            return;
        bool numero = false;
        const int cartao = texto.toInt(&numero);
        if (!numero) {
            vx::information(QStringLiteral("Por favor digitar um número válido !!!"));
            return;
        }
        const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
        // The entry itself is left out, so finalising again with the card it already holds is not
        // refused. Only entries without an exit keep a card in use; once the truck has left, the
        // card is free for another.
        const QString emUso = Select_Generico_Valor_Geral(
            QStringLiteral("Select Count(*) From PT_Entrada_Saida Where ID_Empresa = %1 and ID_PT_Entrada_Saida <> %2"
                           " and Data_Saida Is Null and Numero_Cartao_PT_Entrada_Saida = %3")
                .arg(empresa, vx::sqlNumber(Inteiro("ID_PT_Entrada_Saida")), vx::sqlNumber(cartao)));
        if (vx::strToIntDef(emUso.trimmed(), 0) > 0) {
            vx::information(QStringLiteral("Cartão em uso! Verifique saídas pendentes para o mesmo!"));
            return;
        }
        // The card must be registered for this company and marked as available in the card
        // register.
        const QString disponivel = Select_Generico_Valor_Geral(
            QStringLiteral("Select Count(*) From PT_Cartao_Entrada_Saida Where ID_Empresa = %1 and Numero_Cartao_PT_Entrada_Saida = %2"
                           " and Disponivel = 'S'")
                .arg(empresa, vx::sqlNumber(cartao)));
        if (vx::strToIntDef(disponivel.trimmed(), 0) <= 0) {
            vx::information(QStringLiteral("Cartão não existente! Verifique!"));
            return;
        }
        // The card is saved before the status and by a separate write; the status is only written
        // once the field holds a number above 0.
        Gravar_na_Entrada([&] { Campo("Numero_Cartao_PT_Entrada_Saida")->setAsInteger(cartao); });
        if (Inteiro("Numero_Cartao_PT_Entrada_Saida") <= 0) {
            vx::information(QStringLiteral("Erro no processo de gravação do Cartão. Tente novamente!"));
            cdsPT_Entrada_SaidaAfterScroll();
            return;
        }
    }
    // With electronic weighing the entry goes to 2; without it straight to 4, from where a
    // weighing typed by hand can still move it to 3.
    Gravar_na_Entrada([&] { Campo("ID_Status_PT_Entrada_Saida")->setAsInteger(eletronica ? 2 : 4); });
    Reler_Entrada();
}

// Sends one gate command for the current entry and then shows the result. Responsavel is the name
// of the element that carries the current user, not the user; when it is empty the element is left
// out. The command name also selects the extras below, so the texts here must match those of the
// callers.
void TfrmPT_Entrada_Saida::Executar_Comando_Portaria(const QString &Comando, const QString &Responsavel)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pt_entrada_saida"), QString::number(Inteiro("ID_PT_Entrada_Saida")));
    if (!Responsavel.isEmpty())
        Adicionar_Elemento_XML(comando, Responsavel, QString::number(frmMain->Entidade_Atual));
    if (Comando == QLatin1String("efetuar_saida_pt_entrada_saida"))
        Adicionar_Elemento_XML(comando, QStringLiteral("empresa_emite_nfe"),
                               Verificar_Nota_Fiscal_Eletronica_Ativa(frmMain->Empresa_Atual) ? QStringLiteral("-1") : QStringLiteral("0"));
    Resposta_Comando resposta;
    {
        // The freight is recomputed on the server while the user waits.
        std::optional<Mensagem_Aguarde> aguarde;
        if (Comando == QLatin1String("atualizar_pt_entrada_saida_custo_frete"))
            aguarde.emplace();
        resposta = Executar_Comando(Enviar_Comando_SPT, comando);
    }
    // What the server did, or refused, is what the list shows either way.
    Reler_Entrada();
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmPT_Entrada_Saida::Atualizar_Custo_Frete()
{
    // Nothing is sent without an entry, since the command needs its identifier.
    if (Tem_Entrada())
        Executar_Comando_Portaria(QStringLiteral("atualizar_pt_entrada_saida_custo_frete"), QString());
}

void TfrmPT_Entrada_Saida::btnSaidaClick()
{
    // An open edit has to be confirmed or cancelled first, because the command is followed by a
    // reread of the entry.
    if (Editando() || !Tem_Entrada())
        return;
    // With electronic weighing an entry without a card cannot leave by this way.
    if (Verificar_Pesagem_Eletronica() && Inteiro("Numero_Cartao_PT_Entrada_Saida") <= 0) {
        vx::information(QStringLiteral("Deve ser informado atribuído um cartão de controle de pesagem ao cadastro!"));
        return;
    }
    if (Status() == 3) {
        vx::information(QStringLiteral("Não é permitido informar a Data de Saída para registros que estejam Aguardando Aprovação!"));
        return;
    }
    if (vx::confirm(QStringLiteral("Confirma a saída do veículo?")))
        Executar_Comando_Portaria(QStringLiteral("efetuar_saida_pt_entrada_saida"), QStringLiteral("id_resp_data_saida"));
}

// Lets a truck out that is not going to be weighed, in electronic mode. The exit is written on the
// entry itself instead of being sent as a command, and the status stays as it was.
void TfrmPT_Entrada_Saida::btnEfetuar_Saida_sem_PesagemClick()
{
    if (!Tem_Entrada() || Editando())
        return;
    if (Status() != 2 || Decimal("Processo_Entrada_Peso_02").sign() > 0 || Decimal("Processo_Saida_Peso_02").sign() > 0) {
        vx::information(QStringLiteral("Somente caminhões com o status Ativo e onde nenhuma pesagem tenha sido efetuada podem ser liberados!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a saída do veículo sem que sejam efetuados registros de pesagem para o mesmo?")))
        return;
    // Time and responsible user are saved in one write. On failure the change is already
    // cancelled, so there is nothing to read again.
    if (Gravar_na_Entrada([this] {
            Campo("Data_Saida")->setAsDateTime(vx::now());
            Campo("ID_Resp_Data_Saida")->setAsInteger(frmMain->Entidade_Atual);
        }))
        Reler_Entrada();
}

void TfrmPT_Entrada_Saida::btnAprovacaoClick()
{
    // The button is already disabled for such users; the test is repeated so that the method does
    // not depend on the state of the button.
    if (!Usuario_Atual_Pode_Aprovar_Processo) {
        vx::information(QStringLiteral("Usuário não tem permissão para aprovar diferenças de pesagem!"));
        return;
    }
    if (!Tem_Entrada())
        return;
    if (Status() != 3) {
        vx::information(QStringLiteral("Somente Pesagens aguardando aprovação podem ser aprovadas!"));
        return;
    }
    // The window does not change the status itself: the server does or refuses it, and the reread
    // shows which.
    Executar_Comando_Portaria(QStringLiteral("aprovar_pt_entrada_saida"), QStringLiteral("id_resp_aprovacao"));
}

// ---- Invoices and the search ----

void TfrmPT_Entrada_Saida::grdPT_Entrada_Saida_Item_EntradaDblClick()
{
    if (!Tem_Entrada())
        return;
    if (Processo() == QLatin1String("S")) {
        vx::information(QStringLiteral("Não podem ser informadas NFs de Entrada para Processos de Carregamento!"));
        return;
    }
    // Copied before the window opens, so that both properties describe the entry that was
    // double-clicked.
    const int entrada = Inteiro("ID_PT_Entrada_Saida");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPT_Entrada_Saida_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_PT_Entrada_Saida", entrada);
        janela.setProperty("Tipo_Entrada_Saida", QStringLiteral("E"));
    });
    // Invoices may have been added or removed, so rows, counts and totals are loaded again. The
    // freight is then recomputed, which the outgoing counterpart does not do.
    cdsPT_Entrada_SaidaAfterScroll();
    Atualizar_Custo_Frete();
}

void TfrmPT_Entrada_Saida::grdPT_Entrada_Saida_Item_SaidaDblClick()
{
    // Outgoing invoices need a permission of their own; incoming ones are limited by the process
    // instead.
    if (!Tem_Entrada() || !frmMain->Verificar_Comportamento_Entidade(83, true))
        return;
    const int entrada = Inteiro("ID_PT_Entrada_Saida");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPT_Entrada_Saida_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_PT_Entrada_Saida", entrada);
        janela.setProperty("Tipo_Entrada_Saida", QStringLiteral("S"));
    });
    cdsPT_Entrada_SaidaAfterScroll();
}

void TfrmPT_Entrada_Saida::btnVisualiza_NF_EntradaClick()
{
    vx::ClientDataSet &itens = cdsPT_Entrada_Saida_Item_Entrada;
    if (!Tem_Entrada() || itens.isEmpty())
        return;
    // The current grid row identifies the invoice. Series, number and third party are passed
    // together, since different suppliers may use the same number.
    const QString serie = itens.fieldByName(QStringLiteral("Serie_NF"))->asString().trimmed();
    const int numero = int(itens.fieldByName(QStringLiteral("Numero_NF"))->asInteger());
    const int terceiro = int(itens.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this, [&](QWidget &janela) {
        janela.setProperty("Serie_Nota_Fiscal_Receb", serie);
        janela.setProperty("Nota_Fiscal_Receb", numero);
        janela.setProperty("ID_Terceiro_Receb", terceiro);
    });
}

void TfrmPT_Entrada_Saida::btnMovimentoClick()
{
    vx::ClientDataSet &itens = cdsPT_Entrada_Saida_Item_Saida;
    if (!Tem_Entrada() || itens.isEmpty())
        return;
    const int numero = int(itens.fieldByName(QStringLiteral("Numero_NF"))->asInteger());
    const int empresa = frmMain->Empresa_Atual;
    // The invoice's own series: a series change since it was issued must not open another
    // invoice of the same number. The series in force only for an invoice not found.
    int serie = int(vx::strToIntDef(
        Select_Generico_Valor_SFA(QStringLiteral("Select Top 1 ID_Serie From FA_Nota_Fiscal Where ID_Empresa = %1 and ID_PT_Entrada_Saida = %2"
                                                 " and ID_Nota_Fiscal = %3 and ID_Terceiro = %4 Order By Data_Emissao_NF_Fat Desc")
                                      .arg(vx::sqlNumber(empresa), vx::sqlNumber(Inteiro("ID_PT_Entrada_Saida")), vx::sqlNumber(numero),
                                           vx::sqlNumber(itens.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger())))
            .trimmed(),
        0));
    // Only now is the server asked for the series in force. If the answer has no document or no
    // series the value stays 0, and the invoice window is opened with that.
    if (serie <= 0) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("retornar_proximo_numero_de_nota_fiscal"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(empresa));
        const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
        const QDomElement raiz = resposta.Xml.documentElement();
        serie = raiz.isNull() ? 0 : int(vx::strToIntDef(raiz.firstChildElement(QStringLiteral("id_serie")).text().trimmed(), 0));
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Serie", serie);
        janela.setProperty("ID_Nota_Fiscal", numero);
        janela.setProperty("ID_Empresa", empresa);
    });
}

void TfrmPT_Entrada_Saida::btnFiltrarClick()
{
    // Remembered so that the same entry can be made current again if the new list contains it.
    const int atual = Tem_Entrada() ? Inteiro("ID_PT_Entrada_Saida") : 0;
    QString sentenca;
    // The second function reads the sentence from the search window into a local variable captured
    // by reference, so it has to run before open returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPT_Procura_Entrada_Saida"), this, {},
                                        [&](QWidget &janela) { sentenca = janela.property("Sentenca_SQL").toString().trimmed(); });
    // A search left without a sentence keeps the present list, unlike the search of the gate
    // control window, which goes back to the standard one.
    if (sentenca.isEmpty())
        return;
    Sentenca_SQL_Atual = sentenca;
    Reabrir_Tabela(cdsPT_Entrada_Saida, Sentenca_SQL_Atual);
    if (atual > 0)
        cdsPT_Entrada_Saida.locate(QStringLiteral("ID_PT_Entrada_Saida"), atual);
    cdsPT_Entrada_SaidaAfterScroll();
}

void registerWindows_UfrmPT_Entrada_Saida()
{
    // Windows are opened through the registry by text, as this file does with others, so the text
    // must stay equal to what callers use.
    vx::registerWindow<TfrmPT_Entrada_Saida>(QStringLiteral("TfrmPT_Entrada_Saida"));
}
