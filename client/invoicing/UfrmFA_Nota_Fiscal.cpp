/*
 * Shows invoices one at a time with their items, text and NF-e data, and starts the work done on
 * them. The constructor declares the fields, builds the form, reads the user's rights and opens a
 * first list; after that a scroll runs Atualizar_Nota_Fiscal, which fetches all that belongs to
 * the row. Reabrindo_ holds this back during a reload, which then ends in one explicit refresh.
 * Sentenca_SQL_Padrao is the list that Reabrir_Notas_Fiscais returns to, and Sentenca_SQL_Atual
 * the select in force. Totals and CFOPs are recalculated by the server on XML commands.
 */
#include "client/invoicing/UfrmFA_Nota_Fiscal.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// Behaviours the window asks.
constexpr int kNF_Processar = 52;
// This right and the next one are asked at the moment of the click, with true as the second
// argument. The others are asked with false while the window sets itself up or refreshes.
constexpr int kNF_Endereco_Entrega = 5;
constexpr int kNF_Ficha_Tecnica = 11;
// Without this right, a user who is tied to no representative sees just the invoices whose
// representative is 0; see Montar_Filtro_Representante.
constexpr int kNF_Todos_Representantes = 12;
// Widens the first list to the invoices of the company named in PG_Parametro.ID_Empresa_51.
constexpr int kNF_Empresa_Parceira = 76;
constexpr int kNF_Data_Emissao = 78;
// Asked only of users without kNF_Processar, who may still be allowed to print.
constexpr int kNF_Imprimir = 110;

// Shown after the totals were sent for recalculation, when an item of the invoice still lacks one
// of its tax codes.
const QString kNF_Impostos_Incompletos =
    QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF");

// Makes an edit that is bound to no field: its text is a description looked up on the server, so
// the refresh methods must fill and clear it themselves.
QLineEdit *nfSomenteLeitura(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int largura)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    return e;
}

// The "..." button beside an edit.
QToolButton *nfBotaoProcura(vx::FormBuilder &linha, const QString &nome, const QString &rotulo)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, rotulo);
    b->setText(QStringLiteral("..."));
    return b;
}

} // namespace

// The order of the sections matters. Fields exist before the controls that show them, the rights
// are read before the first select because its filter depends on them, and afterScroll is set
// before the open but kept quiet by Reabrindo_.
TfrmFA_Nota_Fiscal::TfrmFA_Nota_Fiscal(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Nota_Fiscal"));
    setWindowTitle(QStringLiteral("Cadastro de Notas Fiscais"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsFA_Nota_Fiscal);

    // ---- Header fields, in the table's order ----
    auto *serie = form.field({"ID_Serie", "Série", FT::Integer, 0, vx::Required | vx::ReadOnly});
    auto *numero = form.field({"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer, 0, vx::Required | vx::ReadOnly});
    // Display only: invoice 1234 shows as 001234 while the field keeps the number 1234.
    numero->setDisplayFormat(QStringLiteral("000000"));
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Terceiro", "Cliente", FT::Integer, 0, vx::Required});
    form.field({"ID_Condicao_Pagamento", "Condição Pagamento", FT::Integer});
    form.field({"ID_Texto_Padrao_Selec", "Texto Padrão", FT::Integer});
    auto *especie = form.field({"ID_Especie", "Espécie", FT::Integer, 0, vx::Required});
    form.field({"Data_Inclusao_NF_Fat", "Data Inclusão", FT::DateTime, 0, vx::Required | vx::ReadOnly});
    auto *emissao = form.field({"Data_Emissao_NF_Fat", "Data Emissão", FT::DateTime, 0, vx::Required});
    emissao->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    form.field({"ID_Resp_Emissao_NF", "Resp. Emissão", FT::Integer, 0, vx::Required | vx::ReadOnly});
    auto *saida = form.field({"Data_Saida_NF_Fat", "Data Saída", FT::DateTime});
    form.field({"ID_Representante", "Representante", FT::Integer});
    auto *frete = form.field({"ID_Responsavel_Frete", "Resp. Frete", FT::Integer, 0, vx::Required});
    auto *volumes = form.field({"Qtde_Vol_Transportados", "Qtde. Volumes", FT::Integer});
    auto *especieVol = form.field({"Especie_Vol_Transportados", "Espécie Volumes", FT::String, 20});
    auto *marcaVol = form.field({"Marca_Vol_Transportados", "Marca Volumes", FT::String, 20});
    std::vector<std::pair<vx::Field *, QString>> valores;
    // Declares a read-only amount and also adds it to valores, from which the rows of totals are
    // built. A new amount declared through this helper thus appears on the form without further
    // work, at the place of its declaration.
    const auto decimal = [&](const char *nome, const char *rotulo, int precisao, int escala, const char *formato) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, precisao, vx::ReadOnly});
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
        valores.push_back({f, QString::fromUtf8(rotulo)});
        return f;
    };
    decimal("Peso_Total_Bruto_NF_Fat", "Peso Bruto", 18, 3, "#,##0.000");
    decimal("Peso_Total_Liquido_NF_Fat", "Peso Líquido", 18, 3, "#,##0.000");
    decimal("Peso_Total_Emb_NF_Fat", "Peso Embalagem", 18, 3, "#,##0.000");
    decimal("Valor_Total_Frete_NF_Fat", "Valor Frete", 18, 2, "#,##0.00");
    decimal("Valor_Total_Seguro_NF_Fat", "Valor Seguro", 18, 2, "#,##0.00");
    decimal("Valor_Total_ZFranca_NF_Fat", "Desconto Z. Franca", 18, 2, "#,##0.00");
    decimal("ICMS_Aliquota_Fat", "Alíquota ICMS", 6, 2, "0.00");
    decimal("ICMS_Base_Fat", "Base ICMS", 18, 2, "#,##0.00");
    decimal("ICMS_Isentos_Fat", "ICMS Isentos", 18, 2, "#,##0.00");
    decimal("ICMS_Outros_Fat", "ICMS Outros", 18, 2, "#,##0.00");
    decimal("ICMS_Valor_Total_Fat", "Valor ICMS", 18, 2, "#,##0.00");
    decimal("ICMS_Reducao_Fat", "Redução ICMS", 8, 2, "0.00");
    decimal("IPI_Base_Fat", "Base IPI", 18, 2, "#,##0.00");
    decimal("IPI_Isentos_Fat", "IPI Isentos", 18, 2, "#,##0.00");
    decimal("IPI_Outros_Fat", "IPI Outros", 18, 2, "#,##0.00");
    decimal("IPI_Valor_Total_Fat", "Valor IPI", 18, 2, "#,##0.00");
    decimal("Valor_Total_Mercadoria_Fat", "Valor Mercadorias", 18, 2, "#,##0.00");
    decimal("Valor_Total_NF_Fat", "Valor Total NF", 18, 2, "#,##0.00");
    decimal("Outras_Despesas_Acessorias", "Outras Despesas", 18, 2, "#,##0.00");
    decimal("Insumos_Empregados_Fat", "Insumos Empregados", 18, 2, "#,##0.00");
    auto *status = form.field({"ID_Status_Faturamento", "Status", FT::Integer, 0, vx::Required | vx::ReadOnly});
    form.field({"ID_Troca", "Troca", FT::Integer});
    auto *cfops = form.field({"CFOPS_NF_Fat", "CFOPs", FT::String, 20, vx::ReadOnly});
    form.field({"ID_Carregamento", "Carregamento", FT::Integer, 0, vx::ReadOnly});
    form.field({"ID_Resp_Cancelamento_NF", "Resp. Cancelamento", FT::Integer, 0, vx::ReadOnly});
    form.field({"Data_Cancelamento_NF", "Data Cancelamento", FT::DateTime, 0, vx::ReadOnly});
    auto *motivo = form.field({"Motivo_Cancelamento_NF", "Motivo Cancelamento", FT::String, 100, vx::ReadOnly});
    auto *entrada = form.field({"Nota_Fiscal_de_Entrada", "NF de Entrada", FT::FixedString, 1, vx::ReadOnly});
    form.field({"ID_Solicitacao_NF_Criada", "Solicitação NF Criada", FT::Integer, 0, vx::ReadOnly});
    form.field({"ID_Serie_NF_Gerada", "Série NF Gerada", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Nota_Fiscal_NF_Gerada", "NF Gerada", FT::Integer, 0, vx::Hidden});
    form.field({"ID_PT_Entrada_Saida", "Entrada/Saída Portaria", FT::Integer, 0, vx::Hidden});
    form.field({"NF_Complementar_de_ICMS", "NF Complementar de ICMS", FT::FixedString, 1, vx::ReadOnly});
    form.field({"NF_Complementar_de_IPI", "NF Complementar de IPI", FT::FixedString, 1, vx::ReadOnly});
    form.field({"NF_Frete_Substituicao_Tributaria", "Frete por Substituição Tributária", FT::FixedString, 1, vx::ReadOnly});
    form.field({"ID_Solicitacao_NF", "Solicitação NF", FT::Integer, 0, vx::ReadOnly});
    // Declared here to keep the table's column order, yet it still joins the other amounts on the
    // form, as valores is laid out only after all fields are declared.
    decimal("Custo_Frete_NF_Fat", "Custo Frete", 18, 2, "#,##0.00");
    // What a change may type (each enabled by the change rules; the server checks them again).
    for (const char *editavel : {"Peso_Total_Bruto_NF_Fat", "Peso_Total_Emb_NF_Fat", "Valor_Total_Frete_NF_Fat", "Valor_Total_Seguro_NF_Fat",
                                 "Custo_Frete_NF_Fat"})
        cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(editavel))->setReadOnly(false);
    form.field({"ID_Transportadora", "Transportadora", FT::Integer});
    auto *chave = form.field({"Chave_Acesso_NFE", "Chave de Acesso", FT::String, 100, vx::ReadOnly});
    std::vector<std::pair<vx::Field *, QString>> nfe;
    // Same idea as decimal: the field is declared read-only and collected in nfe, which fills the
    // rows of the electronic invoice page in this order.
    const auto campoNFe = [&](const char *nome, const char *rotulo, FT tipo, int tamanho) {
        vx::Field *f = form.field({nome, rotulo, tipo, tamanho, vx::ReadOnly});
        nfe.push_back({f, QString::fromUtf8(rotulo)});
    };
    campoNFe("NFE_Numero_Lote", "Lote NFe", FT::String, 20);
    campoNFe("NFE_Data_Protocolo_Envio", "Data Protocolo Envio", FT::DateTime, 0);
    campoNFe("NFE_Numero_Protocolo_Envio", "Protocolo de Envio", FT::String, 50);
    campoNFe("NFE_Data_Protocolo_Autoriz", "Data Protocolo Autoriz.", FT::DateTime, 0);
    campoNFe("NFE_Numero_Protocolo_Autoriz", "Protocolo de Autorização", FT::String, 50);
    campoNFe("NFE_Data_Protocolo_Cancel", "Data Protocolo Cancel.", FT::DateTime, 0);
    campoNFe("NFE_Numero_Protocolo_Cancel", "Protocolo de Cancelamento / Última Solicitação", FT::String, 50);
    campoNFe("NFE_Digito_Validacao", "Dígito Validação", FT::String, 50);
    campoNFe("NFE_Retorno_Codigo_Status", "Cód. Status", FT::String, 10);
    campoNFe("NFE_Retorno_Descr_Status", "Descrição Status", FT::String, 100);
    // Hidden as a field because cmbTipo_de_Emissao shows it instead, as a text chosen by the
    // number.
    form.field({"NFE_Tipo_de_Emissao", "Tipo de Emissão", FT::Integer, 0, vx::ReadOnly | vx::Hidden});
    // The header table has no such column: the letter of the series is worked out on the client
    // for each row.
    auto *identificador = cdsFA_Nota_Fiscal.addCalculatedField(QStringLiteral("Identificador_Serie"), FT::String, 1);
    identificador->setDisplayLabel(QStringLiteral("Série NF"));
    // Depends on ID_Serie alone, so it needs no further column in the select and follows the row's
    // series by itself.
    cdsFA_Nota_Fiscal.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Identificador_Serie"))
            ->setAsString(frmMain->Retornar_Identificador_Serie_NF(int(ds.fieldByName(QStringLiteral("ID_Serie"))->asInteger())));
    };

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCarregamentos_Pendentes = bar.button(QStringLiteral("btnCarregamentos_Pendentes"), QStringLiteral("carregamentos"), QStringLiteral("Carregamentos"),
                                            [this] { btnCarregamentos_PendentesClick(); });
    btnSolicitacoes_Pendentes = bar.button(QStringLiteral("btnSolicitacoes_Pendentes"), QStringLiteral("solicitacoes_nf"),
                                           QStringLiteral("Solicitações de Nota Fiscal"), [this] { btnSolicitacoes_PendentesClick(); });
    btnFinalizar = bar.button(QStringLiteral("btnFinalizar"), QStringLiteral("finalizar_nf"), QStringLiteral("Finalizar Nota Fiscal"),
                              [this] { btnFinalizarClick(); });
    btnCancelar_Anular = bar.button(QStringLiteral("btnCancelar_Anular"), QStringLiteral("cancelar_nf"), QStringLiteral("Cancelar / Anular Nota Fiscal"));
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"), QStringLiteral("Dados do Cancelamento"));
    btnVencimentos = bar.button(QStringLiteral("btnVencimentos"), QStringLiteral("vencimentos"), QStringLiteral("Vencimentos"));
    btnReenviar_XML_NFe = bar.button(QStringLiteral("btnReenviar_XML_NFe"), QStringLiteral("reenviar_xml"), QStringLiteral("Reenviar XML NF-e"));
    btnNF_de_Retorno = bar.button(QStringLiteral("btnNF_de_Retorno"), QStringLiteral("nf_retorno"), QStringLiteral("Notas Fiscais de Retorno"),
                                  [this] { btnNF_de_RetornoClick(); });
    bar.separator();
    btnEndereco_Entrega = bar.button(QStringLiteral("btnEndereco_Entrega"), QStringLiteral("entrega"), QStringLiteral("Endereço Entrega"),
                                     [this] { btnEndereco_EntregaClick(); });
    btnFicha_Tecnica_Cliente = bar.button(QStringLiteral("btnFicha_Tecnica_Cliente"), QStringLiteral("ficha"), QStringLiteral("Ficha Técnica"),
                                          [this] { btnFicha_Tecnica_ClienteClick(); });
    btnPG_Terceiro = bar.button(QStringLiteral("btnPG_Terceiro"), QStringLiteral("cliente"), QStringLiteral("Dados Cadastrais Terceiro"),
                                [this] { btnPG_TerceiroClick(); });
    btnImprimir->setVisible(true);
    // The menu belongs to the button, so Qt destroys them together. Its entries are created first,
    // then Criar_Menu_Impressao runs, and the filled menu is attached last.
    pmImprimir = new QMenu(btnImprimir);
    pmImprimir->setObjectName(QStringLiteral("pmImprimir"));
    vx::setHint(btnImprimir, QStringLiteral("Emitir de Nota Fiscal e Romaneio"));
    // The label item shows only for an item with a lot.
    const auto itemImpressao = [this](const char *nome, const char *texto) {
        QAction *a = pmImprimir->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    itemImpressao("mniImprimir_NF", "Imprimir NF");
    itemImpressao("mniImprimir_DANFE", "Imprimir DANFE");
    itemImpressao("mniImprimir_Romaneio_Comprimentos", "Imprimir Romaneio para Comprimentos Diversos");
    // Kept in a member, unlike the other entries, because the item grid shows and hides it on each
    // scroll.
    mniImprimir_Etiquetas = itemImpressao("mniImprimir_Etiquetas", "Imprimir Etiquetas");
    itemImpressao("mniImprimir_Romaneio_Retorno", "Imprimir Romaneio de Retorno de Mercadorias");
    Criar_Menu_Impressao();
    btnImprimir->setMenu(pmImprimir);
    // A press opens the menu at once and does not fire the button's own click, so printing always
    // starts from one of the entries.
    btnImprimir->setPopupMode(QToolButton::InstantPopup);

    // ---- Form ----
    auto l1 = form.row();
    l1.edit(serie, QStringLiteral("dbedtID_Serie"));
    l1.edit(numero, QStringLiteral("dbedtID_Nota_Fiscal"))->setEnabled(false);
    auto *dbcbEspecie = l1.control(especie, QStringLiteral("dbcb"), new vx::DBComboBox);
    (void)dbcbEspecie;
    // Kept because Atualizar_Nota_Fiscal enables or disables it according to the kNF_Data_Emissao
    // right.
    dbdeData_Emissao_NF_Fat = l1.date(emissao);
    l1.date(saida);
    cmbStatus_Faturamento = l1.control(status, QStringLiteral("cmb"), new vx::DBComboBox, QStringLiteral("cmbStatus_Faturamento"));
    cmbStatus_Faturamento->setEnabled(false);
    l1.stretch();

    auto l2 = form.row();
    edtCliente = nfSomenteLeitura(l2.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 320);
    btnProcurar_Cliente = nfBotaoProcura(l2.layout(), QStringLiteral("btnProcurar_Cliente"), QStringLiteral("Cliente"));
    btnProcurar_Cliente->setEnabled(false);
    edtRepresentante = nfSomenteLeitura(l2.layout(), QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 220);
    l2.stretch();

    auto l3 = form.row();
    edtCondicao_Pagamento = nfSomenteLeitura(l3.layout(), QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"), 160);
    lblPrazo_Medio_Pagamento = l3.layout().label(QStringLiteral("lblPrazo_Medio_Pagamento"), QStringLiteral("Prazo Médio Pgto."));
    edtPrazo_Medio_Pagamento = l3.layout().add<QLineEdit>(QStringLiteral("edtPrazo_Medio_Pagamento"), nullptr, QStringLiteral("Prazo Médio Pgto."));
    edtPrazo_Medio_Pagamento->setReadOnly(true);
    edtPrazo_Medio_Pagamento->setFixedWidth(60);
    lblDias = l3.layout().label(QStringLiteral("lblDias"), QStringLiteral("Dia(s)"));
    cmbResponsavel_Frete = l3.control(frete, QStringLiteral("cmb"), new vx::DBComboBox, QStringLiteral("cmbResponsavel_Frete"));
    edtResp_Emissao = nfSomenteLeitura(l3.layout(), QStringLiteral("Emitente"), QStringLiteral("edtResp_Emissao"), 180);
    l3.stretch();

    auto l4 = form.row();
    edtTransportadora = nfSomenteLeitura(l4.layout(), QStringLiteral("Transportadora"), QStringLiteral("edtTransportadora"), 220);
    edtMotorista = nfSomenteLeitura(l4.layout(), QStringLiteral("Motorista"), QStringLiteral("edtMotorista"), 160);
    edtPlaca = nfSomenteLeitura(l4.layout(), QStringLiteral("Placa"), QStringLiteral("edtPlaca"), 80);
    btnProcura_PT_Entrada_Saida = nfBotaoProcura(l4.layout(), QStringLiteral("btnProcura_PT_Entrada_Saida"), QStringLiteral("Entrada/Saída Portaria"));
    vx::onClick(btnProcura_PT_Entrada_Saida, [this] { btnProcura_PT_Entrada_SaidaClick(); });
    l4.stretch();

    auto l5 = form.row();
    l5.edit(volumes);
    l5.edit(especieVol);
    l5.edit(marcaVol);
    edtTexto_Padrao_Codigo = nfSomenteLeitura(l5.layout(), QStringLiteral("Texto Padrão"), QStringLiteral("edtTexto_Padrao_Codigo"), 50);
    // Undoes the read-only state set by the helper: the code of the standard text may be typed,
    // and leaving the edit runs edtTexto_Padrao_CodigoExit. The description beside it stays
    // read-only.
    edtTexto_Padrao_Codigo->setReadOnly(false);
    vx::onExit(edtTexto_Padrao_Codigo, [this] { edtTexto_Padrao_CodigoExit(); });
    edtTexto_Padrao = l5.layout().add<QLineEdit>(QStringLiteral("edtTexto_Padrao"), nullptr, QStringLiteral("Texto Padrão"));
    edtTexto_Padrao->setReadOnly(true);
    edtTexto_Padrao->setMinimumWidth(200);
    lblTroca = l5.layout().label(QStringLiteral("lblTroca"), QStringLiteral("Troca"));
    edtTroca = l5.layout().add<QLineEdit>(QStringLiteral("edtTroca"), nullptr, QStringLiteral("Troca"));
    edtTroca->setReadOnly(true);
    l5.stretch();

    auto l6 = form.row();
    l6.edit(cfops);
    // The column stores S or N while the user reads Sim or Não; both lists must keep the same
    // order.
    l6.control(entrada, QStringLiteral("dbcb"), new vx::DBComboBox)->setItems({QStringLiteral("Sim"), QStringLiteral("Não")},
                                                                              {QStringLiteral("S"), QStringLiteral("N")});
    chkNF_Complementar_de_ICMS = l6.layout().add<QCheckBox>(QStringLiteral("chkNF_Complementar_de_ICMS"));
    chkNF_Complementar_de_ICMS->setText(QStringLiteral("NF Complementar de ICMS"));
    chkNF_Complementar_de_IPI = l6.layout().add<QCheckBox>(QStringLiteral("chkNF_Complementar_de_IPI"));
    chkNF_Complementar_de_IPI->setText(QStringLiteral("NF Complementar de IPI"));
    chkNF_Frete_Substituicao_Tributaria = l6.layout().add<QCheckBox>(QStringLiteral("chkNF_Frete_Substituicao_Tributaria"));
    chkNF_Frete_Substituicao_Tributaria->setText(QStringLiteral("Frete por Substituição Tributária"));
    for (QCheckBox *c : {chkNF_Complementar_de_ICMS, chkNF_Complementar_de_IPI, chkNF_Frete_Substituicao_Tributaria}) {
        // The boxes only mirror columns of the invoice. Closing them to mouse and focus stops any
        // change by the user without the grey look of a disabled box, which would make the marks
        // harder to read.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
    }
    l6.stretch();

    // The totals, four to a line.
    for (std::size_t i = 0; i < valores.size(); i += 5) {
        // Each row takes up to five fields. The 21 amounts collected above make four full rows and
        // a fifth with Custo_Frete_NF_Fat alone, and std::min keeps that last row inside the
        // vector.
        auto linha = form.row();
        for (std::size_t j = i; j < std::min(valores.size(), i + 5); ++j)
            linha.edit(valores[j].first);
        linha.stretch();
    }

    // ---- Items, note text and NF-e ----
    pcItens_Texto = form.layout().add<QTabWidget>(QStringLiteral("pcItens_Texto"), nullptr, QStringLiteral("Itens"));
    tbsItens = vx::named(new QWidget, QStringLiteral("tbsItens"));
    pcItens_Texto->addTab(tbsItens, QStringLiteral("Itens"));
    vx::FormBuilder itens(tbsItens);
    // The grid is tied to the data source, not to the dataset, so it can be built here although
    // the dataset is declared and attached further down.
    dbgItens = itens.add<vx::DBGrid>(QStringLiteral("dbgItens"), new vx::DBGrid(&Ds_FA_Nota_Fiscal_Item), QStringLiteral("Itens"));
    dbgItens->setReadOnly(true);
    dbgItens->setMinimumHeight(140);
    dbgItens->onDoubleClick = [this] { dbgItensDblClick(); };
    auto *tbsTexto = vx::named(new QWidget, QStringLiteral("tbsTexto_NF"));
    pcItens_Texto->addTab(tbsTexto, QStringLiteral("Texto - NF"));
    vx::FormBuilder texto(tbsTexto);
    mmoTexto_Nota = texto.add<vx::DBMemo>(QStringLiteral("mmoTexto_Nota"), new vx::DBMemo(&Ds_FA_Nota_Fiscal_Texto, QStringLiteral("Texto_NF_Faturamento")),
                                          QStringLiteral("Texto - NF"));
    mmoTexto_Nota->setReadOnly(true);
    btnProcura_Texto_NF = texto.button(QStringLiteral("btnProcura_Texto_NF"), QStringLiteral("..."), [this] { btnProcura_Texto_NFClick(); });
    btnProcura_Texto_NF->setAccessibleName(QStringLiteral("Procurar Texto Padrão"));
    btnProcura_Texto_NF->setMaximumWidth(30);
    tbsNFe = vx::named(new QWidget, QStringLiteral("tbsNFe"));
    pcItens_Texto->addTab(tbsNFe, QStringLiteral("Nota Fiscal Eletrônica"));
    vx::FieldForm pagNFe(tbsNFe, Ds_padrao);
    pagNFe.edit(chave);
    // Up to four fields to a row: the ten collected fields give rows of four, four and two.
    for (std::size_t i = 0; i < nfe.size(); i += 4) {
        auto linha = pagNFe.row();
        for (std::size_t j = i; j < std::min(nfe.size(), i + 4); ++j)
            linha.edit(nfe[j].first);
        linha.stretch();
    }
    auto n2 = pagNFe.row();
    cmbTipo_de_Emissao = n2.layout().field<QComboBox>(QStringLiteral("Tipo de Emissão"), QStringLiteral("cmbTipo_de_Emissao"));
    // The order is part of the logic: Atualizar_Nota_Fiscal takes NFE_Tipo_de_Emissao less 1 as
    // the index, so type 1 shows Normal and type 5 Contingencia FS-DA. A text inserted in the
    // middle would shift the ones after it.
    cmbTipo_de_Emissao->addItems({QStringLiteral("Normal"), QStringLiteral("Contingencia FS"), QStringLiteral("Contingencia SCAN"),
                                  QStringLiteral("Contingencia SCE DPEC"), QStringLiteral("Contingencia FS-DA")});
    cmbTipo_de_Emissao->setEnabled(false);
    n2.edit(motivo);
    edtResp_Cancelamento = nfSomenteLeitura(n2.layout(), QStringLiteral("Resp. Cancelamento"), QStringLiteral("edtResp_Cancelamento"), 180);
    n2.stretch();
    auto n3 = pagNFe.row();
    edtICMS_Interest_UF_Origem = nfSomenteLeitura(n3.layout(), QStringLiteral("Valor ICMS Interest. UF Origem"), QStringLiteral("edtICMS_Interest_UF_Origem"), 90);
    edtICMS_Interest_UF_Destino = nfSomenteLeitura(n3.layout(), QStringLiteral("Valor ICMS Interest. UF Destino"), QStringLiteral("edtICMS_Interest_UF_Destino"), 90);
    edtICMS_Interest_FCP = nfSomenteLeitura(n3.layout(), QStringLiteral("Valor ICMS Fundo Combate a Pobreza"), QStringLiteral("edtICMS_Interest_FCP"), 90);
    n3.stretch();
    dbgEventos_NFe = pagNFe.layout().add<vx::DBGrid>(QStringLiteral("dbgEventos_NFe"), new vx::DBGrid(&Ds_FA_Nota_Fiscal_NFe_Evento),
                                                     QStringLiteral("Eventos NF-e"));
    dbgEventos_NFe->setReadOnly(true);
    dbgEventos_NFe->setMinimumHeight(90);
    // The interstate ICMS sums cost a query of their own, so they are fetched when the electronic
    // invoice page comes to the front rather than for each invoice scrolled past.
    QObject::connect(pcItens_Texto, &QTabWidget::currentChanged, this, [this] { vx::guarded([this] { pcItens_TextoChange(); }); });

    // ---- Item, text and event datasets ----
    vx::declareFields(cdsFA_Nota_Fiscal_Item,
                      {{"ID_Serie", "Série", FT::Integer},
                       {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer},
                       {"ID_Nota_Fiscal_Item", "Item", FT::Integer},
                       {"ID_Empresa", "Empresa", FT::Integer},
                       {"ID_Pedido_Venda", "Pedido", FT::Integer},
                       {"ID_Pedido_Venda_Item", "Item PV", FT::Integer},
                       {"ID_Produto_Item_Fat", "Produto", FT::Integer},
                       {"Serie_Lote_Item_Fat", "Série Lote", FT::FixedString, 1},
                       {"ID_Lote_Item_Fat", "Lote", FT::Integer},
                       {"ID_Almox_Item_Fat", "Almoxarifado", FT::Integer},
                       {"ID_Terceiro_Item_Fat", "Proprietário", FT::Integer},
                       {"Descricao_Item_Fat", "Descrição", FT::String},
                       {"Codigo_Unidade", "Unid.", FT::String, 3},
                       {"Quantidade_Item_Fat", "Qtde. Faturada", FT::BCD, 18},
                       {"Preco_Unitario_Item_Fat", "Preço Unitário", FT::BCD, 18},
                       {"Valor_Item_Fat", "Valor", FT::BCD, 18},
                       {"IPI_Aliquota_Item_Fat", "% IPI", FT::BCD, 6},
                       {"IPI_Valor_Item_Fat", "Valor IPI", FT::BCD, 18},
                       {"ICMS_Aliquota_Item_Fat", "% ICMS", FT::BCD, 6},
                       {"ICMS_Reducao_Item_Fat", "% Redução ICMS", FT::BCD, 8},
                       {"ICMS_Valor_Item_Fat", "Valor ICMS", FT::BCD, 18},
                       {"ID_Solicitacao_NF", "Solicitação NF", FT::Integer},
                       {"ID_Solicitacao_NF_Item", "Item Solicitação", FT::Integer},
                       {"ID_Ordem_Producao", "Ordem Produção", FT::Integer},
                       {"ID_Ordem_Producao_Proc", "Processo", FT::Integer},
                       {"ID_Entrada_Saida", "Tipo de NF", FT::Integer},
                       {"Numero_de_Lote", "Lote", FT::String, 7},
                       {"Quantidade", "Quantidade", FT::BCD, 18},
                       {"Unidade", "Unidade", FT::String, 3}});
    // Gives the decimal fields declared above their scale and display format. The unit price keeps
    // five decimals, quantities three and money two, so a price of 0.01234 is not shown as 0.01.
    for (const auto &[nome, precisao, escala, formato] : std::initializer_list<std::tuple<const char *, int, int, const char *>>{
             {"Quantidade_Item_Fat", 18, 3, "#,##0.000"}, {"Preco_Unitario_Item_Fat", 18, 5, "#,##0.00000"}, {"Valor_Item_Fat", 18, 2, "#,##0.00"},
             {"IPI_Aliquota_Item_Fat", 6, 2, "0.00"}, {"IPI_Valor_Item_Fat", 18, 2, "#,##0.00"}, {"ICMS_Aliquota_Item_Fat", 6, 2, "0.00"},
             {"ICMS_Reducao_Item_Fat", 8, 2, "0.00"}, {"ICMS_Valor_Item_Fat", 18, 2, "#,##0.00"}, {"Quantidade", 18, 3, "#,##0.000"}}) {
        vx::Field *f = cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(precisao, escala);
        f->setDisplayFormat(QString::fromLatin1(formato));
    }
    // Ten characters are enough for the text built below, which takes nine: six digits, the slash
    // and two digits.
    cdsFA_Nota_Fiscal_Item.addCalculatedField(QStringLiteral("Numero_de_Pedido"), FT::String, 10)->setDisplayLabel(QStringLiteral("Pedido/Item"));
    cdsFA_Nota_Fiscal_Item.addCalculatedField(QStringLiteral("Numero_de_SolNF"), FT::String, 10)->setDisplayLabel(QStringLiteral("Sol. NF/Item"));
    cdsFA_Nota_Fiscal_Item.onCalcFields = [](vx::ClientDataSet &ds) {
        // Joins a document and its item: order 1234 with item 5 gives 001234/05.
        const auto numero = [&](const char *documento, const char *item) {
            const qint64 d = ds.fieldByName(QString::fromLatin1(documento))->asInteger();
            // An item that came from no order or no request has a null or zero number here and
            // shows a blank cell instead of 000000/00.
            if (d < 1)
                return QString();
            return Completar_Zeros_Esquerda(QString::number(d), 6) + QLatin1Char('/') +
                   Completar_Zeros_Esquerda(QString::number(ds.fieldByName(QString::fromLatin1(item))->asInteger()), 2);
        };
        ds.fieldByName(QStringLiteral("Numero_de_Pedido"))->setAsString(numero("ID_Pedido_Venda", "ID_Pedido_Venda_Item"));
        ds.fieldByName(QStringLiteral("Numero_de_SolNF"))->setAsString(numero("ID_Solicitacao_NF", "ID_Solicitacao_NF_Item"));
    };
    // From here on the dataset fetches through this provider; the select itself is set for each
    // invoice by Abrir_Itens_Nota_Fiscal.
    cdsFA_Nota_Fiscal_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    Ds_FA_Nota_Fiscal_Item.setDataSet(&cdsFA_Nota_Fiscal_Item);
    dbgItens->setColumns({{.fieldName = QStringLiteral("ID_Nota_Fiscal_Item"), .width = 40},
                          {.fieldName = QStringLiteral("Numero_de_Lote")},
                          {.fieldName = QStringLiteral("Descricao_Item_Fat"), .width = 300},
                          {.fieldName = QStringLiteral("Quantidade")},
                          {.fieldName = QStringLiteral("Unidade")},
                          {.fieldName = QStringLiteral("Preco_Unitario_Item_Fat")},
                          {.fieldName = QStringLiteral("Valor_Item_Fat")},
                          {.fieldName = QStringLiteral("ICMS_Aliquota_Item_Fat")},
                          {.fieldName = QStringLiteral("IPI_Aliquota_Item_Fat")},
                          {.fieldName = QStringLiteral("Numero_de_Pedido")},
                          {.fieldName = QStringLiteral("Numero_de_SolNF")}});
    cdsFA_Nota_Fiscal_Item.afterScroll = [this](vx::ClientDataSet &ds) {
        // Labels need a lot, so the menu entry shows only if the current item has both a series
        // and a number above 0. The empty test comes first, so that no field is read when the
        // invoice has no items.
        mniImprimir_Etiquetas->setVisible(!ds.isEmpty() && !ds.fieldByName(QStringLiteral("Serie_Lote_Item_Fat"))->asString().trimmed().isEmpty() &&
                                          ds.fieldByName(QStringLiteral("ID_Lote_Item_Fat"))->asInteger() > 0);
    };
    vx::declareFields(cdsFA_Nota_Fiscal_Texto, {{"ID_Serie", "Série", FT::Integer},
                                                {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer},
                                                {"Texto_NF_Faturamento", "Texto", FT::Memo}});
    cdsFA_Nota_Fiscal_Texto.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Texto"));
    Ds_FA_Nota_Fiscal_Texto.setDataSet(&cdsFA_Nota_Fiscal_Texto);
    // The text is shown for reading, so a key pressed in the memo must not put this dataset into
    // edit state.
    Ds_FA_Nota_Fiscal_Texto.setAutoEdit(false);
    vx::declareFields(cdsFA_Nota_Fiscal_NFe_Evento, {{"ID_Serie", "Série", FT::Integer, 0, vx::Hidden},
                                                     {"ID_Nota_Fiscal", "Nota Fiscal", FT::Integer, 0, vx::Hidden},
                                                     {"ID_NFe_Evento", "Evento", FT::Integer},
                                                     {"Descricao_Tipo_Evento", "Evento", FT::String, 30},
                                                     {"Tipo_Evento", "Tipo Evento", FT::String, 10, vx::Hidden},
                                                     {"Numero_Protocolo", "Número Protocolo", FT::String, 50},
                                                     {"Data_e_Hora", "Data Hora Protocolo", FT::DateTime},
                                                     {"Descricao_Evento", "Descrição", FT::String, 100}});
    cdsFA_Nota_Fiscal_NFe_Evento.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_NFe_Evento"));
    Ds_FA_Nota_Fiscal_NFe_Evento.setDataSet(&cdsFA_Nota_Fiscal_NFe_Evento);
    Preparar_Cancelamento();

    // ---- Creation ----
    ID_Nota_Fiscal = 0;
    pcItens_Texto->setCurrentWidget(tbsItens);
    // The person set in the parameters of the current company as responsible for cancellations. If
    // the company has no such row or value, the conversion of the empty text gives 0.
    ID_Resp_Cancelamento_NF_Fat = Select_Generico_Valor_SFA(
        QStringLiteral("Select ID_Resp_Cancelamento_NF_Fat  From FA_Parametro  Where ID_Empresa = %1").arg(vx::sqlNumber(frmMain->Empresa_Atual)))
                                      .trimmed()
                                      .toInt();
    // The second list holds the stored codes and must match the texts one by one. The codes are
    // not consecutive: 4 and 9 have no text here, so position and code are different things, and
    // Cancelada, the fourth text, stands for code 5.
    cmbStatus_Faturamento->setItems({QStringLiteral("Não Finalizada"), QStringLiteral("Ativa"), QStringLiteral("Ativa - Impressão Efetuada"),
                                     QStringLiteral("Cancelada"), QStringLiteral("Aguard. Autorização SEFAZ"), QStringLiteral("Rejeitada SEFAZ"),
                                     QStringLiteral("Denegada SEFAZ"), QStringLiteral("Aguard. Cancelamento SEFAZ")},
                                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("6"),
                                     QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("10")});
    cmbResponsavel_Frete->setItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário")}, {QStringLiteral("1"), QStringLiteral("2")});
    Abrir_Tabela(cdsPG_Especie, QStringLiteral("Geral"), QStringLiteral("dspPG_Especie"), QStringLiteral("Select *  From PG_Especie"));
    {
        // The kinds are read once into the combo, so one added by another user appears only when
        // the window is created again. Both lists grow in the same pass and so stay in step.
        QStringList textos, codigos;
        for (cdsPG_Especie.first(); !cdsPG_Especie.eof(); cdsPG_Especie.next()) {
            textos << cdsPG_Especie.fieldByName(QStringLiteral("Descricao_Resu_Especie"))->asString();
            codigos << cdsPG_Especie.fieldByName(QStringLiteral("ID_Especie"))->asString();
        }
        dbcbEspecie->setItems(textos, codigos);
    }
    // Decides more than the buttons below: it also limits the statuses listed, the keyboard
    // shortcuts and the base class's part of FormShow.
    Permite_Alt_Incl_Excl = frmMain->Verificar_Comportamento_Entidade(kNF_Processar, false);
    if (!Permite_Alt_Incl_Excl) {
        for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnCarregamentos_Pendentes, btnSolicitacoes_Pendentes, btnCancelar_Anular,
                               btnFinalizar, btnNF_de_Retorno})
            b->setEnabled(false);
        // Printing is the one action that a user without the processing right can still be given,
        // by a right of its own.
        btnImprimir->setEnabled(frmMain->Verificar_Comportamento_Entidade(kNF_Imprimir, false));
    }
    // This right and the next must be known before the select is put together below, since the
    // company condition and Montar_Filtro_Representante read them.
    Permite_Visualizacao_NF_Empresa_99 = frmMain->Verificar_Comportamento_Entidade(kNF_Empresa_Parceira, false);
    Permite_Comportamento_12_ = frmMain->Verificar_Comportamento_Entidade(kNF_Todos_Representantes, false);
    QString empresas = QStringLiteral("A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // The outer parentheses are needed because further conditions follow with "and". Without them
    // the "or" would let the partner's invoices, or those of the current company, escape the
    // status and representative conditions.
    if (Permite_Visualizacao_NF_Empresa_99)
        empresas = QStringLiteral("(%1 or A.ID_Empresa = (Select P.ID_Empresa_51 From PG_Parametro P Where P.ID_Empresa = %2))")
                       .arg(empresas, vx::sqlNumber(frmMain->Empresa_Atual));
    // The client keeps the rows in the same order as the Order By of the select.
    cdsFA_Nota_Fiscal.setIndexFieldNames(QStringLiteral("ID_Serie;ID_Nota_Fiscal"));
    // Several queries run for each row shown. While Reabrindo_ is set the scrolls caused by
    // opening, locating or jumping to the last row are ignored, and whoever set it refreshes once
    // at the end.
    cdsFA_Nota_Fiscal.afterScroll = [this](vx::ClientDataSet &) {
        if (!Reabrindo_)
            Atualizar_Nota_Fiscal();
    };
    // No refresh follows in the constructor: FormShow does it, after it has learnt whether a
    // particular invoice was asked for.
    Reabrindo_ = true;
    Tabela_Padrao().setColumnLabels({{"ID_Status_Antes_Cancelamento", "Status antes do Cancelamento"}});
    // An open on everything grows with the years: the grid shows the first rows, the rest follow.
    Tabela_Padrao().setPacketRecords(vx::kPacketRecords);
    // The first list holds the statuses still in progress plus the active ones: 1 not finalised, 7
    // rejected, 6 awaiting authorisation, 10 awaiting cancellation and 2 active. Invoices already
    // printed (3), cancelled (5) or denied (8) are not in it. The alias A is required, because the
    // representative filter names its columns through it.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"),
                   QStringLiteral("Select A.*  From FA_Nota_Fiscal A  Where %1    and A.ID_Status_Faturamento in (1, 7, 6, 10, 2)    and %2  Order By "
                                  "A.ID_Serie, A.ID_Nota_Fiscal")
                       .arg(empresas, Montar_Filtro_Representante()));
    Reabrindo_ = false;
    Preparar_Edicao();
}

// ---- Public operations ----

QString TfrmFA_Nota_Fiscal::Montar_Filtro_Representante() const
{
    // Builds the conditions that limit the list to what the user may see, written for the alias A.
    // The status limit comes on top of the representative limit, and of the representative cases
    // the first that applies is taken: the user's own, then the linked ones, then the lack of the
    // general right. This and the first open share it with btnFiltrarClick.
    QStringList condicoes;
    if (!Permite_Alt_Incl_Excl)
        condicoes << QStringLiteral("A.ID_Status_Faturamento not in (1, 7)");
    if (frmMain->ID_Representante_Atual > 0) {
        // A user who is a representative sees just the invoices under that number; the list of
        // linked representatives is then not looked at.
        condicoes << QStringLiteral("A.ID_Representante = ") + vx::sqlNumber(frmMain->ID_Representante_Atual);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // Only whole numbers enter the select; a list that is not made of them shows nothing.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        // Linked representatives "3, 7" become A.ID_Representante in (3, 7). Parts are trimmed and
        // empty ones skipped, so a trailing comma does no harm.
        QStringList ids;
        if (lista)
            for (const QString &id : lista->split(QLatin1Char(','), Qt::SkipEmptyParts))
                ids << id.trimmed();
        // A list that gives no numbers turns into 1 = 0, which matches nothing. Leaving the
        // condition out would instead show the invoices of all representatives, and an empty "in
        // ()" is not valid SQL.
        condicoes << (ids.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("A.ID_Representante in (%1)").arg(ids.join(QStringLiteral(", "))));
    } else if (!Permite_Comportamento_12_) {
        // Reached by a user with no representative at all and without kNF_Todos_Representantes;
        // with that right no condition is added.
        condicoes << QStringLiteral("A.ID_Representante = 0");
    }
    // Callers put the result after an "and", so it may not be empty: 1 = 1 stands for no
    // restriction.
    return condicoes.isEmpty() ? QStringLiteral("1 = 1") : condicoes.join(QStringLiteral("    and "));
}

int TfrmFA_Nota_Fiscal::Retornar_Status_Faturamento()
{
    // With no invoice on the window the answer is 1, the status of one not yet finalised. Callers
    // that must not act without an invoice have to test for that themselves, as
    // Atualizar_CFOPs_Nota_Fiscal does.
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty() || cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->isNull())
        return 1;
    // Asks the server rather than the loaded row, since the status may have changed after the list
    // was read. An invoice that is no longer there gives an empty text and so 0, which matches
    // none of the statuses tested here.
    return Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Status_Faturamento, 0)  From FA_Nota_Fiscal  Where ID_Serie = %1    and "
                                                    "ID_Nota_Fiscal = %2")
                                         .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
        .trimmed()
        .toInt();
}

void TfrmFA_Nota_Fiscal::Reabrir_Notas_Fiscais(bool Posicionar_no_Ultimo)
{
    // Must be read before the reload, which replaces the rows and with them the current position.
    const qint64 numero = Campo_NF("ID_Nota_Fiscal");
    Reabrindo_ = true;
    // Leaves any single-invoice select set by FormShow and goes back to the standard list, so both
    // members agree again.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsFA_Nota_Fiscal, Sentenca_SQL_Padrao);
    // Going to the last row suits a caller that has just added an invoice, as the list is ordered
    // by series and number.
    if (Posicionar_no_Ultimo)
        cdsFA_Nota_Fiscal.last();
    else if (numero != 0) // none shown before: no invoice to find again (and no need of every row)
        cdsFA_Nota_Fiscal.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(numero));
    // Cleared before the refresh, so that later scrolls by the user work again. The refresh is
    // called by hand because the scrolls of the reload were ignored.
    Reabrindo_ = false;
    Atualizar_Nota_Fiscal();
}

void TfrmFA_Nota_Fiscal::Atualizar_Nota_Fiscal()
{
    // Brings all that hangs on the current invoice up to date: names and buttons, items, text,
    // events, payment term and cancellation data. It runs on each scroll and after each reload.
    // With no invoice on the window the keys read as 0, so the selects find no rows.
    Carregar_Dados_Nota_Fiscal();
    Abrir_Itens_Nota_Fiscal();
    // The dataset is closed before its select is changed and opened again for the new invoice.
    cdsFA_Nota_Fiscal_Texto.close();
    cdsFA_Nota_Fiscal_Texto.setCommandText(QStringLiteral("Select *  From FA_Nota_Fiscal_Texto  Where ID_Serie = %1    and ID_Nota_Fiscal = %2")
                                               .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))));
    cdsFA_Nota_Fiscal_Texto.open();
    dbdeData_Emissao_NF_Fat->setEnabled(frmMain->Verificar_Comportamento_Entidade(kNF_Data_Emissao, false));
    // Read once and used for both tests below, which saves a second trip to the server.
    const int status = Retornar_Status_Faturamento();
    // Status 5 is a cancelled invoice, the one case with cancellation data to show.
    btnDados_Cancelamento->setEnabled(status == 5);
    Abrir_Eventos_NFe();
    Exibir_Prazo_Medio_Pagamento();
    const qint64 tipo = Campo_NF("NFE_Tipo_de_Emissao");
    // Types 1 to 5 select entries 0 to 4. A null column reads as 0 and, like a number above 5,
    // selects nothing instead of a wrong text.
    cmbTipo_de_Emissao->setCurrentIndex(tipo >= 1 && tipo <= 5 ? int(tipo - 1) : -1);
    // Cleared first, so that the name from a cancelled invoice does not remain when the next one
    // is not cancelled.
    edtResp_Cancelamento->clear();
    if (status == 5)
        edtResp_Cancelamento->setText(
            Select_Generico_Valor_SFA(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = %1")
                                          .arg(vx::sqlNumber(Campo_NF("ID_Resp_Cancelamento_NF"))))
                .trimmed());
    // Scrolling does not change the page, so currentChanged is not fired; if the electronic
    // invoice page is in front, its sums must be fetched from here.
    if (pcItens_Texto->currentWidget() == tbsNFe)
        pcItens_TextoChange();
}

void TfrmFA_Nota_Fiscal::Carregar_Dados_Nota_Fiscal()
{
    // These edits are bound to no field, so they would keep the previous invoice's texts when the
    // list is empty or a lookup finds nothing.
    for (QLineEdit *e : {edtCliente, edtCondicao_Pagamento, edtTransportadora, edtResp_Emissao, edtRepresentante, edtTexto_Padrao, edtMotorista,
                         edtPlaca, edtTroca, edtTexto_Padrao_Codigo})
        e->clear();
    CNPJ_CPF.clear();
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    if (cdsFA_Nota_Fiscal.active() && !cdsFA_Nota_Fiscal.isEmpty()) {
        // A null key becomes 0 through Campo_NF, so the select stays valid and its lookup gives
        // null, which ends as an empty edit.
        const auto n = [this](const char *c) { return vx::sqlNumber(Campo_NF(c)); };
        // Ten lookups are packed as subselects into one row, so that a scroll costs one trip to
        // the server instead of ten. Each gives null if nothing matches, and the row still comes
        // back, which a chain of inner joins would not ensure. The position of each subselect is
        // the index used below, so one may be added only at the end or with all later indexes
        // moved.
        const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFA(
            QStringLiteral("Select (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %1) as Cliente, "
                           "(Select Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento Where ID_Condicao_Pagamento = %2) as Condicao, "
                           "(Select Nome_Razao_Transportadora From PG_Transportadora Where ID_Transportadora = %3 and ID_Empresa = %4) as Transportadora, "
                           "(Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %5) as Emitente, "
                           "(Select Nome_Razao_Representante From PG_Representante Where ID_Representante = %6 and ID_Empresa = %4) as Representante, "
                           "(Select Descricao_Res_Texto_Padrao From FA_Texto_Padrao Where ID_Texto_Padrao = %7 and ID_Empresa = %4) as Texto_Padrao, "
                           "(Select Nome_Motorista From PT_Entrada_Saida Where ID_PT_Entrada_Saida = %8) as Motorista, "
                           "(Select C.Placa From PT_Entrada_Saida E, PG_Caminhao C Where C.ID_Caminhao = E.ID_Caminhao and E.ID_PT_Entrada_Saida = %8) as Placa, "
                           "(Select CNPJ_CPF From PG_Terceiro Where ID_Terceiro = %1 and ID_Empresa = %4) as CNPJ_CPF, "
                           "(Select Descricao_Resu_Troca From PG_Troca Where ID_Troca = %9) as Troca")
                .arg(n("ID_Terceiro"), n("ID_Condicao_Pagamento"), n("ID_Transportadora"), empresa, n("ID_Resp_Emissao_NF"), n("ID_Representante"),
                     n("ID_Texto_Padrao_Selec"), n("ID_PT_Entrada_Saida"), n("ID_Troca")));
        // A missing row leaves the edits empty.
        const auto texto = [&](int i) { return i < linha.size() ? linha.at(i).trimmed() : QString(); };
        edtCliente->setText(texto(0));
        edtCondicao_Pagamento->setText(texto(1));
        edtTransportadora->setText(texto(2));
        edtResp_Emissao->setText(texto(3));
        edtRepresentante->setText(texto(4));
        edtTexto_Padrao->setText(texto(5));
        edtMotorista->setText(texto(6));
        edtPlaca->setText(texto(7));
        // The ninth value goes to a member and not to an edit, which is why the indexes of the
        // edits jump from 7 to 9.
        CNPJ_CPF = texto(8);
        edtTroca->setText(texto(9));
        // Campo_NF would turn a null into 0 and the edit would show a code that nobody chose, so
        // the null is tested on the field itself.
        if (!cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Texto_Padrao_Selec"))->isNull())
            edtTexto_Padrao_Codigo->setText(QString::number(Campo_NF("ID_Texto_Padrao_Selec")));
    }
    const int status = Retornar_Status_Faturamento();
    // An invoice can be finalised while it is not finalised yet (1) or after the tax authority
    // rejected it (7), and only by a user who may process invoices.
    btnFinalizar->setEnabled((status == 1 || status == 7) && Permite_Alt_Incl_Excl);
    btnCancelar_Anular->setVisible(true);
    // Cancelling applies to an active invoice, whether printed (3) or not (2).
    btnCancelar_Anular->setEnabled((status == 2 || status == 3) && Permite_Alt_Incl_Excl);
    // A null exchange reads as 0 and hides both the label and the edit.
    const bool troca = Campo_NF("ID_Troca") >= 1;
    lblTroca->setVisible(troca);
    edtTroca->setVisible(troca);
    // These columns hold S for yes. A null, another letter or an empty list leaves the box
    // unchecked, and the trim removes padding from the fixed-width text.
    const auto marcado = [this](const char *c) {
        return cdsFA_Nota_Fiscal.active() && !cdsFA_Nota_Fiscal.isEmpty() &&
               cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(c))->asString().trimmed() == QLatin1String("S");
    };
    chkNF_Complementar_de_ICMS->setChecked(marcado("NF_Complementar_de_ICMS"));
    chkNF_Complementar_de_IPI->setChecked(marcado("NF_Complementar_de_IPI"));
    chkNF_Frete_Substituicao_Tributaria->setChecked(marcado("NF_Frete_Substituicao_Tributaria"));
}

void TfrmFA_Nota_Fiscal::Abrir_Itens_Nota_Fiscal()
{
    // Loads the items of the current invoice, with the lot, quantity and unit worked out by the
    // server as the user is to read them.
    cdsFA_Nota_Fiscal_Item.close();
    // Lot A with number 42 reads A000042. Quantidade shows the pieces if the order item is billed
    // by pieces or if pieces above 0 were recorded, otherwise the invoiced quantity: 120 pieces
    // with a quantity of 350.5 show as 120 PCS, and without pieces as 350.500 in the item's own
    // unit. Quantidade_Item_Fat still carries the invoiced quantity unchanged.
    cdsFA_Nota_Fiscal_Item.setCommandText(
        QStringLiteral("Select I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item, I.ID_Empresa, I.ID_Pedido_Venda, I.ID_Pedido_Venda_Item, "
                       "I.ID_Produto_Item_Fat, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, I.ID_Almox_Item_Fat, I.ID_Terceiro_Item_Fat, "
                       "I.Descricao_Item_Fat, I.Codigo_Unidade, I.Quantidade_Item_Fat, I.Preco_Unitario_Item_Fat, I.Valor_Item_Fat, "
                       "I.IPI_Aliquota_Item_Fat, I.IPI_Valor_Item_Fat, I.ICMS_Aliquota_Item_Fat, I.ICMS_Reducao_Item_Fat, I.ICMS_Valor_Item_Fat, "
                       "I.ID_Solicitacao_NF, I.ID_Solicitacao_NF_Item, I.ID_Ordem_Producao, I.ID_Ordem_Producao_Proc, I.ID_Entrada_Saida, "
                       "LTrim(RTrim(IsNull(I.Serie_Lote_Item_Fat, ''))) + Right('00000' + Cast(I.ID_Lote_Item_Fat as VarChar(10)), 6) as Numero_de_Lote, "
                       "Case When (Select P.Faturamento_por_Pecas From VD_Pedido_Item P Where P.ID_Pedido_Venda = I.ID_Pedido_Venda and "
                       "P.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item) = 'S' Then I.Qtde_Pecas_Item_Fat "
                       "When IsNull(I.Qtde_Pecas_Item_Fat, 0) > 0 Then I.Qtde_Pecas_Item_Fat Else I.Quantidade_Item_Fat End as Quantidade, "
                       "Case When IsNull(I.Qtde_Pecas_Item_Fat, 0) > 0 Then 'PCS' Else I.Codigo_Unidade End as Unidade "
                       " From FA_Nota_Fiscal_Item I  Where I.ID_Empresa = %1    and I.ID_Serie = %2    and I.ID_Nota_Fiscal = %3 "
                       " Order By I.ID_Nota_Fiscal_Item")
            .arg(vx::sqlNumber(Campo_NF("ID_Empresa")), vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))));
    cdsFA_Nota_Fiscal_Item.open();
    cdsFA_Nota_Fiscal_Item.first();
    // Called by hand so that the label entry of the print menu is set also for an invoice without
    // items, where there is no row to scroll to.
    if (cdsFA_Nota_Fiscal_Item.afterScroll)
        cdsFA_Nota_Fiscal_Item.afterScroll(cdsFA_Nota_Fiscal_Item);
}

void TfrmFA_Nota_Fiscal::Atualizar_Totais_Nota_Fiscal()
{
    // Has the server recalculate the totals while the invoice may still change, that is, in status
    // 1 or 7; in any other status nothing is sent. The loaded row is not read again here, so the
    // new totals appear on the form only after a reload.
    const int status = Retornar_Status_Faturamento();
    if (status != 1 && status != 7)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_totais_fa_nota_fiscal"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Enviar_Comando_SFA(Texto_Comando_XML(comando));
    // Checked after the command, which is sent whether or not tax codes are missing. The user is
    // only told here; nothing is undone.
    if (Verificar_Impostos_Incompletos())
        vx::information(kNF_Impostos_Incompletos);
}

void TfrmFA_Nota_Fiscal::Atualizar_CFOPs_Nota_Fiscal()
{
    // This test is needed before the status, because Retornar_Status_Faturamento answers 1 when
    // there is no invoice, and a command with zero keys would be sent.
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    const int status = Retornar_Status_Faturamento();
    // The CFOP list follows the same rule as the totals: it is rebuilt only in status 1 or 7, and
    // the new list is seen after the next reload.
    if (status != 1 && status != 7)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_cfops_fa_nota_fiscal"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Enviar_Comando_SFA(Texto_Comando_XML(comando));
}

bool TfrmFA_Nota_Fiscal::Verificar_Impostos_Incompletos()
{
    // Counts the items in which at least one of the four tax codes is null. With three items, one
    // of them lacking its PIS/COFINS code, the count is 1 and the answer true.
    return Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where ID_Serie = %1    and ID_Nota_Fiscal = %2"
                                                    "    and (Codigo_Enquadramento_Legal_IPI is null or Codigo_ICMS_CST is null or "
                                                    "Codigo_IPI_CST is null or Codigo_PIS_COFINS_CST is null)")
                                         .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))))
               .trimmed()
               .toInt() > 0;
}

void TfrmFA_Nota_Fiscal::Mostrar_Observacoes_PV()
{
    // Starts as released and is changed only by an answer from the notes window, so an invoice
    // whose orders carry no notes is not held up.
    Finalizacao_da_NF_Liberada_Apos_Tela_de_Observacoes_dos_PVs = true;
    const QString contagem = Select_Generico_Valor_SVD(
        QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item I, VD_Pedido P  Where P.ID_Pedido_Venda = I.ID_Pedido_Venda    and "
                       "P.Observacoes_PV is not null    and I.ID_Serie = %1    and I.ID_Nota_Fiscal = %2")
            .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))));
    // Only a plain 0 skips the window. An empty or unexpected answer is not taken for "no notes"
    // and goes on to open it.
    if (contagem.trimmed() == QLatin1String("0"))
        return;
    // Until the notes window is installed the notes count as read.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmObservacoes_PV_para_Faturamento"), this,
        [this](QWidget &w) {
            w.setProperty("ID_Serie", qlonglong(Campo_NF("ID_Serie")));
            w.setProperty("ID_Nota_Fiscal", qlonglong(Campo_NF("ID_Nota_Fiscal")));
        },
        [this](QWidget &w) {
            // The answer is taken only if the window has set the property. Converting a property
            // that is not there would give false and hold the invoice back for no reason.
            if (const QVariant v = w.property("Leitura_Observacoes_OK"); v.isValid())
                Finalizacao_da_NF_Liberada_Apos_Tela_de_Observacoes_dos_PVs = v.toBool();
        });
}

// The returned goods of an industrialisation return (an item under 124 or 125): their window
// keeps the links, then the CFOP list follows and the invoice is shown again.
void TfrmFA_Nota_Fiscal::btnNF_de_RetornoClick()
{
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    // Taken from the invoice and not from frmMain, because the list may also hold invoices of the
    // partner company, and the operations are looked up per company.
    const int empresa = int(Campo_NF("ID_Empresa"));
    const int operacao124 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), QStringLiteral("S"), empresa);
    const int operacao125 = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), QStringLiteral("S"), empresa);
    // One item under either operation is enough. The count is made on the server, so the items
    // loaded in the grid play no part in it.
    const int itens = Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item  Where ID_Serie = %1"
                                                               "    and ID_Nota_Fiscal = %2    and ID_Entrada_Saida In (%3, %4)")
                                                    .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal")),
                                                         vx::sqlNumber(operacao124), vx::sqlNumber(operacao125)))
                          .trimmed()
                          .toInt();
    if (itens <= 0) {
        vx::information(QStringLiteral("Para este tipo de operação não é possível informar o valor da mercadoria de retorno!"));
        return;
    }
    // The current invoice, its customer and its CFOP list are handed over as properties, so the
    // return window needs no access to this one.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal_Retorno"), this, [this](QWidget &w) {
        w.setProperty("ID_Serie", qlonglong(Campo_NF("ID_Serie")));
        w.setProperty("ID_Nota_Fiscal", qlonglong(Campo_NF("ID_Nota_Fiscal")));
        w.setProperty("ID_Cliente", qlonglong(Campo_NF("ID_Terceiro")));
        w.setProperty("Razao_Social_Cliente", edtCliente->text());
        w.setProperty("CFOPS_Nota_Fiscal", cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("CFOPS_NF_Fat"))->asString());
    });
    // The CFOP list is rebuilt before the reload, so that the row read again already carries it.
    // The other way round the form would go on showing the old list.
    Atualizar_CFOPs_Nota_Fiscal();
    Reabrir_Notas_Fiscais(false);
}

// ---- Handlers ----

void TfrmFA_Nota_Fiscal::showEvent(QShowEvent *event)
{
    TfrmPadraoCadastro::showEvent(event);
    // Done after the base class has handled the event, so that the window's final place is the one
    // set here.
    vx::moveNearTop(this, 5);
}

void TfrmFA_Nota_Fiscal::Ler_Propriedades()
{
    // A window opened by name gets its arguments as properties. Each one is optional, and one that
    // was not given leaves its member as it was, so code that fills the members directly still
    // works.
    if (const QVariant v = vx::takeProperty(this, "ID_Empresa"); v.isValid())
        ID_Empresa = v.toInt();
    if (const QVariant v = vx::takeProperty(this, "ID_Serie"); v.isValid())
        ID_Serie = v.toInt();
    if (const QVariant v = vx::takeProperty(this, "ID_Nota_Fiscal"); v.isValid())
        ID_Nota_Fiscal = v.toInt();
}

void TfrmFA_Nota_Fiscal::FormShow()
{
    // Must come first, as the three keys tested below may arrive as properties.
    Ler_Propriedades();
    if (Permite_Alt_Incl_Excl)
        TfrmPadraoCadastro::FormShow();
    // A caller may ask for one invoice, and then all three keys are needed. Series and number
    // identify it together with its company, and a partial key falls back to the list that is
    // already open.
    if (ID_Empresa > 0 && ID_Serie > 0 && ID_Nota_Fiscal > 0) {
        Reabrindo_ = true;
        // Only Sentenca_SQL_Atual changes. Sentenca_SQL_Padrao keeps the list, so the next
        // Reabrir_Notas_Fiscais leaves the single invoice and shows the list again.
        Sentenca_SQL_Atual = QStringLiteral("Select A.*  From FA_Nota_Fiscal A  Where A.ID_Empresa = %1    and A.ID_Serie = %2    and A.ID_Nota_Fiscal = %3")
                                 .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Serie), vx::sqlNumber(ID_Nota_Fiscal));
        Reabrir_Tabela(cdsFA_Nota_Fiscal, Sentenca_SQL_Atual);
        Reabrindo_ = false;
    }
    // The first refresh of the window, needed in both cases: the opens in the constructor and
    // above ran with the scroll handler held back.
    Atualizar_Nota_Fiscal();
}

void TfrmFA_Nota_Fiscal::FormKeyDown(QKeyEvent &Key)
{
    // A user without the processing right gets no shortcuts at all, not even those of the base
    // class.
    if (!Permite_Alt_Incl_Excl)
        return;
    if (Key.modifiers() & Qt::ControlModifier) {
        // Runs the action only if its button is enabled, so a shortcut can do no more than the
        // mouse could. It answers false for a disabled button, and the key then goes on to the
        // base class.
        const auto atalho = [&](QToolButton *botao, auto acao) {
            if (!botao->isEnabled())
                return false;
            // Accepted before the action runs, so the key counts as handled even if the action
            // opens another window.
            Key.accept();
            (this->*acao)();
            return true;
        };
        switch (Key.key()) {
        case Qt::Key_A:
            if (atalho(btnAlterar, &TfrmFA_Nota_Fiscal::btnAlterarClick))
                return;
            break;
        case Qt::Key_C:
            if (atalho(btnCancelar, &TfrmFA_Nota_Fiscal::btnCancelarClick))
                return;
            break;
        case Qt::Key_D:
            if (atalho(btnExcluir, &TfrmFA_Nota_Fiscal::btnExcluirClick))
                return;
            break;
        case Qt::Key_S:
            if (atalho(btnconfirmar, &TfrmFA_Nota_Fiscal::btnconfirmarClick))
                return;
            break;
        case Qt::Key_I:
            if (btnIncluir->isEnabled()) {
                Key.accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmFA_Nota_Fiscal::btnFiltrarClick()
{
    QString sentenca;
    // The text is taken over in the closing step. If the search is given up it stays empty, and
    // the list keeps its former select.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmFA_Procura_Nota_Fiscal"), this, [](QWidget &w) { w.setProperty("Exibe_Arvore_NF", false); },
        [&](QWidget &w) { sentenca = w.property("Sentenca_SQL").toString(); });
    // The select from the search window must name the table as A, end inside its Where clause and
    // carry no order, since the representative filter and the Order By are added behind it. The
    // filter is added here too, so a search cannot show invoices that the first list would
    // withhold.
    if (!sentenca.trimmed().isEmpty())
        Sentenca_SQL_Padrao = sentenca + QStringLiteral("    and ") + Montar_Filtro_Representante() +
                              QStringLiteral("  Order By A.ID_Serie, A.ID_Nota_Fiscal");
    // Runs even without a new select, so giving up the search still reads the list again and
    // returns from a single invoice to the standard list.
    Reabrir_Notas_Fiscais(false);
}

void TfrmFA_Nota_Fiscal::btnEndereco_EntregaClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(kNF_Endereco_Entrega, true))
        return;
    // Read before the window opens and captured by value, so the address window gets the customer
    // of the invoice on which the button was pressed.
    const qint64 terceiro = Campo_NF("ID_Terceiro");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Entrega"), this,
                                        [terceiro](QWidget &w) { w.setProperty("ID_Terceiro", qlonglong(terceiro)); });
}

void TfrmFA_Nota_Fiscal::btnFicha_Tecnica_ClienteClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(kNF_Ficha_Tecnica, true))
        return;
    const qint64 terceiro = Campo_NF("ID_Terceiro");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Ficha_Tecnica_Cliente"), this,
                                        [terceiro](QWidget &w) { w.setProperty("ID_Terceiro", qlonglong(terceiro)); });
}

void TfrmFA_Nota_Fiscal::btnPG_TerceiroClick()
{
    const qint64 terceiro = Campo_NF("ID_Terceiro");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [terceiro](QWidget &w) {
        // Without a customer the property is not set, and the registration window is left to its
        // own select.
        if (terceiro > 0)
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = %1    and ID_Empresa = %2")
                                                    .arg(vx::sqlNumber(terceiro), vx::sqlNumber(frmMain->Empresa_Atual)));
    });
}

void TfrmFA_Nota_Fiscal::btnProcura_PT_Entrada_SaidaClick()
{
    // The gate movement is part of the invoice's data, so it may be chosen only during a change.
    if (!Editando())
        return;
    // Tells the search window that the invoice belongs to a company other than the current one,
    // which happens when the partner company's invoices are listed.
    const bool outraEmpresa = Campo_NF("ID_Empresa") != frmMain->Empresa_Atual;
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_PT_Entrada_Saida"), this,
        [outraEmpresa](QWidget &w) { w.setProperty("Filtrar_PT_Entradas_Saidas_Para_o_Processo_51", outraEmpresa); },
        [&](QWidget &w) { escolhido = w.property("ID_PT_Entrada_Saida").toInt(); });
    if (escolhido > 0) {
        // A field can be written only in edit or insert state, so a dataset still in browse state
        // is switched first; one already being changed is left alone.
        if (cdsFA_Nota_Fiscal.state() == vx::DataSetState::Browse)
            cdsFA_Nota_Fiscal.edit();
        cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->setAsInteger(escolhido);
        // The carrier follows from the movement chosen, so both fields change together and cannot
        // name different transports.
        cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Transportadora"))->setAsInteger(Retornar_Transportadora_Entrada_Saida(escolhido));
    }
    // Reads the still unposted row, so the driver, plate and carrier of the new choice show at
    // once, before the change is confirmed.
    Carregar_Dados_Nota_Fiscal();
}

void TfrmFA_Nota_Fiscal::pcItens_TextoChange()
{
    // Called for any page change; the other pages need no extra query.
    if (pcItens_Texto->currentWidget() != tbsNFe)
        return;
    // Shown as they are when there is no invoice, so the sums of the one before do not remain.
    QString origem = QStringLiteral("0"), destino = QStringLiteral("0"), fcp = QStringLiteral("0");
    if (Campo_NF("ID_Nota_Fiscal") > 0) {
        // The interstate ICMS is kept per item, so the invoice's three amounts are sums. IsNull
        // turns the null that Sum gives for no items, or for items without these amounts, into 0.
        const Vetor_Dinamico_Padrao somas = Select_Generico_Linha_SFA(
            QStringLiteral("Select IsNull(Sum(ICMS_Interest_Valor_UF_Origem), 0), IsNull(Sum(ICMS_Interest_Valor_UF_Destino), 0), "
                           "IsNull(Sum(ICMS_Interest_Valor_FCP), 0)  From FA_Nota_Fiscal_Item  Where ID_Serie = %1    and ID_Nota_Fiscal = %2")
                .arg(vx::sqlNumber(Campo_NF("ID_Serie")), vx::sqlNumber(Campo_NF("ID_Nota_Fiscal"))));
        // The bounds test covers an answer with fewer columns than expected: the missing text goes
        // through the default of the conversion and is shown as an amount like the others.
        const auto valor = [&](int i) {
            return vx::formatFloat(QStringLiteral("#,##0.00"), vx::strToDecimalDef(i < somas.size() ? somas.at(i) : QString()));
        };
        origem = valor(0);
        destino = valor(1);
        fcp = valor(2);
    }
    edtICMS_Interest_UF_Origem->setText(origem);
    edtICMS_Interest_UF_Destino->setText(destino);
    edtICMS_Interest_FCP->setText(fcp);
}

// ---- Private routines ----

qint64 TfrmFA_Nota_Fiscal::Campo_NF(const char *Coluna) const
{
    // Reads a whole-number column of the current invoice and gives 0 for a closed or empty list,
    // an unknown column or a null. That lets callers build selects without testing first, but they
    // cannot tell a null from a stored 0.
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return 0;
    const vx::Field *f = cdsFA_Nota_Fiscal.fieldByName(QString::fromLatin1(Coluna));
    return f && !f->isNull() ? f->asInteger() : 0;
}

void TfrmFA_Nota_Fiscal::Exibir_Prazo_Medio_Pagamento()
{
    if (Campo_NF("ID_Nota_Fiscal") <= 0)
        return;
    const qint64 condicao = Campo_NF("ID_Condicao_Pagamento");
    // An invoice without a payment condition, as one with nothing to collect, has no average term,
    // so the label, the edit and the word for days disappear together.
    const bool visivel = condicao > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lblPrazo_Medio_Pagamento, edtPrazo_Medio_Pagamento, lblDias})
        w->setVisible(visivel);
    if (!visivel)
        return;
    // The average term is the sum of days weighted by percentage: half at 30 days and half at 60
    // give 15 + 30 = 45. Instalments without a percentage are left out, and a condition with no
    // instalments gives 0.
    const QString prazo = Select_Generico_Valor_SFA(
        QStringLiteral("Select IsNull(Sum(Qtde_Dias_Pagamento * Percentual_Pagamento / 100), 0) as Prazo_Medio_Pagamento  From "
                       "PG_Condicao_Pagamento_Item  Where ID_Condicao_Pagamento = %1    and Percentual_Pagamento is not null")
            .arg(vx::sqlNumber(condicao)));
    // Decimals appear only when there are some: 45 is shown as 45 and not as 45.00.
    edtPrazo_Medio_Pagamento->setText(vx::formatFloat(QStringLiteral("#0.##"), vx::strToDecimalDef(prazo)));
}

void registerWindows_UfrmFA_Nota_Fiscal()
{
    // Lets other windows open this one by name and pass the invoice in the properties ID_Empresa,
    // ID_Serie and ID_Nota_Fiscal, without including its header.
    vx::registerWindow<TfrmFA_Nota_Fiscal>(QStringLiteral("TfrmFA_Nota_Fiscal"));
}
