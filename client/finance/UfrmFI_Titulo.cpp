/*
 * Lets a user search, enter, alter and cancel financial titles, and starts the operations that
 * hang on one title, such as rescheduling, settlement requests and bar codes. Rows are read
 * through a dataset, but changes leave as XML commands; after an accepted one the local edits are
 * dropped and the list is read again. The scroll handler recomputes which inputs and buttons are
 * usable, so it runs after each change of row or state. It relies on Conta_em_Carteira, set while
 * the descriptions load. Values saved when an alteration begins are what the confirmation compares
 * against.
 */
#include "client/finance/UfrmFI_Titulo.h"

#include "client/finance/Impressao_Digital.h"
#include "client/finance/Linha_Digitavel.h"
#include "client/finance/Numero_Titulo.h"
#include "client/finance/UrptFI_Movimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

#include "platform/widgets/Application.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Comp = vx::domain::Comportamento;
namespace Status = vx::domain::Status_Titulo;
namespace Especie = vx::domain::Especie_Titulo;

// The operation codes passed to Enviar_Update_FI_Titulo, which sends them as id_tipo_movimento and
// derives a second, different code from them for id_tipo_movimento_item.
constexpr int kTit_Inclusao = 1;
constexpr int kTit_Alteracao = 2;
constexpr int kTit_Cancelamento = 5;

// Put in front of the title update command only; the settlement and bar code commands below are
// sent without a declaration.
const QString kTit_Declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r");

// Makes a box that is bound to no dataset field. Its text does not follow the current row by
// itself: Carregar_Descricoes_do_Titulo has to fill and clear it.
QLineEdit *Caixa_Somente_Leitura(vx::FormBuilder &linha, const QString &rotulo, const QString &nome)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    return e;
}

// Makes the small button beside a read-only box. The user cannot type into such a box, so the
// button's action is the way to change the id behind it.
QToolButton *Botao_de_Procura(vx::FormBuilder &linha, const QString &nome, const QString &dica, std::function<void()> acao)
{
    auto *b = linha.add<QToolButton>(nome, nullptr, dica);
    b->setText(QStringLiteral("..."));
    vx::setHint(b, dica);
    vx::onClick(b, std::move(acao));
    return b;
}

bool Iguais(const vx::Decimal &a, const vx::Decimal &b)
{
    return a.round(2) == b.round(2);
}

} // namespace

// The order matters here: the fields are declared first because the widgets bind to them, the
// handlers are attached once the widgets they touch exist, and the title table is opened last.
TfrmFI_Titulo::TfrmFI_Titulo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFI_Titulo"));
    setWindowTitle(QStringLiteral("Cadastro de Títulos"));
    Atalhos_Somente_Habilitados = true;
    using FT = vx::FieldType;
    auto form = Formulario(cdsFI_Titulo);
    // Declares an optional decimal field shown with two decimals, unless the caller passes other
    // options. The lambda holds the form by reference, so it is for use inside this constructor.
    const auto dinheiro = [&](const char *nome, const char *rotulo, unsigned opcoes = vx::Optional) {
        vx::Field *f = form.field({nome, rotulo, FT::BCD, 0, opcoes});
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
        return f;
    };
    // The display format follows the field type: a plain date shows no time, while the inclusion,
    // alteration and cancellation stamps show it to the second.
    const auto data = [&](const char *nome, const char *rotulo, FT tipo, unsigned opcoes = vx::Optional) {
        vx::Field *f = form.field({nome, rotulo, tipo, 0, opcoes});
        f->setDisplayFormat(tipo == FT::Date ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        return f;
    };
    // The title's columns in the table's order (grid, filter and required check).
    form.field({"ID_Titulo", "Código", FT::AutoInc, 0, vx::ReadOnly});
    // Hidden fields get no input of their own, but they belong to the record: the code below reads
    // and writes them by name, so renaming one here breaks those lookups.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    auto *especie = form.field({"ID_Especie_Titulo", "Espécie", FT::Integer, 0, vx::Required});
    // Hidden and yet required: the user fills it through btnTerceiro, while edtTerceiro shows only
    // the matching name.
    form.field({"ID_Terceiro", "Terceiro", FT::Integer, 0, vx::Hidden | vx::Required});
    form.field({"ID_Terceiro_Cobranca", "Terceiro de Cobrança", FT::Integer, 0, vx::Hidden});
    auto *numero = form.field({"FI_Numero_Titulo", "Nº Título", FT::String, 0, vx::Required});
    // Eight positions, the same width to which Completar_Campo pads the number. The mask, the
    // padding and the duplicate check must keep the same width.
    numero->setEditMask(QStringLiteral("99999999;0; "));
    auto *parcela = form.field({"FI_Parcela_Titulo", "Parcela", FT::String, 0, vx::Required});
    // Two positions, matching the padding of the instalment to two digits.
    parcela->setEditMask(QStringLiteral("99;0; "));
    auto *serie = form.field({"Serie_Documento", "Série", FT::String});
    auto *documento = form.field({"Numero_Documento", "Nº Documento", FT::Integer, 0, vx::Required});
    // Only the display is padded: document 123 is shown as 000123 but stays the whole number 123
    // in the record.
    documento->setDisplayFormat(QStringLiteral("000000"));
    auto *emissao = data("Data_Emissao", "Data Emissão", FT::Date, vx::Required);
    auto *vencimento = data("Data_Vencimento", "Data Vencimento", FT::Date, vx::Required);
    // Required, although its combo box is disabled below: a new title receives its status in
    // cdsFI_TituloAfterInsert.
    auto *status = form.field({"ID_Status_Titulo", "Status", FT::Integer, 0, vx::Required});
    auto *valor = dinheiro("Titulo_Valor", "Valor Nominal");
    auto *saldo = dinheiro("Titulo_Saldo", "Saldo");
    auto *juros = dinheiro("Juros_Valor", "Juros");
    auto *jurosSaldo = dinheiro("Juros_Saldo", "Saldo Juros");
    auto *multa = dinheiro("Multa_Valor", "Multa / Custas Cartório");
    auto *multaSaldo = dinheiro("Multa_Saldo", "Saldo Multa");
    auto *abatimento = dinheiro("Abatimento_Valor", "Abatimento");
    auto *bancario = form.field({"Numero_Bancario", "Nº Bancário", FT::String});
    form.field({"ID_Empresa_Conta", "Empresa da Conta", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Conta", "Conta", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Empresa_Conta_Debito_Credito", "Empresa Conta Cheque", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Conta_Debito_Credito", "Conta Cheque", FT::Integer, 0, vx::Hidden});
    data("Data_Inclusao", "Data Inclusão", FT::DateTime, vx::Hidden);
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FT::Integer, 0, vx::Hidden});
    data("Data_Alteracao", "Data Alteração", FT::DateTime, vx::Hidden);
    form.field({"ID_Resp_Alteracao", "Resp. Alteração", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Troca", "Troca", FT::Integer, 0, vx::Hidden});
    auto *observacao = form.field({"Observacao_Titulo", "Observação", FT::String});
    auto *origem = form.field({"ID_Movimento_Origem", "Movimento Origem", FT::Integer, 0, vx::ReadOnly});
    auto *cancelamento = data("Data_Cancelamento", "Data Cancelamento", FT::DateTime, vx::ReadOnly);
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FT::Integer, 0, vx::Hidden});
    auto *motivoCancelamento = form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FT::String, 0, vx::ReadOnly});
    auto *motivoAlteracao = form.field({"Motivo_Ultima_Alteracao", "Motivo da Última Alteração", FT::String});
    form.field({"Nao_Transferir_para_Banco", "Não Transferir para Banco", FT::String, 0, vx::Hidden});
    form.field({"Codigo_de_Barras_CPagar", "Código de Barras", FT::String, 0, vx::Hidden});
    auto *autenticacao = form.field({"Autenticacao_Eletronica_CPagar", "Autenticação Eletrônica", FT::String, 0, vx::ReadOnly});
    auto *cartorio = data("Data_Envio_Cartorio", "Envio ao Cartório", FT::Date);
    auto *protesto = data("Data_Protesto", "Protesto", FT::Date);

    // ---- Toolbar ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    // From here on the buttons are added to the toolbar the base window already has, after its
    // own.
    bar.separator();
    btnCancelar_Titulo = bar.button(QStringLiteral("btnCancelar_Titulo"), QStringLiteral("cancelar_nf"), QStringLiteral("Cancelar Título"),
                                    [this] { btnCancelar_TituloClick(); });
    btnMovimentos_do_Titulo = bar.button(QStringLiteral("btnMovimentos_do_Titulo"), QStringLiteral("movimento"),
                                         QStringLiteral("Movimentos do Título"), [this] { btnMovimentos_do_TituloClick(); });
    btnHistorico_de_Alteracoes = bar.button(QStringLiteral("btnHistorico_de_Alteracoes"), QStringLiteral("historico"),
                                            QStringLiteral("Histórico de Alterações"), [this] { btnHistorico_de_AlteracoesClick(); });
    btnHistorico_de_Instrucoes = bar.button(QStringLiteral("btnHistorico_de_Instrucoes"), QStringLiteral("banco"),
                                            QStringLiteral("Histórico de Instruções"), [this] { btnHistorico_de_InstrucoesClick(); });
    btnReparcelamento = bar.button(QStringLiteral("btnReparcelamento"), QStringLiteral("vencimentos"), QStringLiteral("Reparcelamento"),
                                   [this] { btnReparcelamentoClick(); });
    btnSolicitacao_de_Baixa = bar.button(QStringLiteral("btnSolicitacao_de_Baixa"), QStringLiteral("enviar"),
                                         QStringLiteral("Solicitação de Baixa"), [this] { btnSolicitacao_de_BaixaClick(); });
    btnPG_Terceiro = bar.button(QStringLiteral("btnPG_Terceiro"), QStringLiteral("cliente"),
                                QStringLiteral("Cadastro de Clientes / Fornecedores"), [this] { btnPG_TerceiroClick(); });
    btnDocumento_Fiscal = bar.button(QStringLiteral("btnDocumento_Fiscal"), QStringLiteral("nota_fiscal"),
                                     QStringLiteral("Visualizar NF de Faturamento ou Recebimento"), [this] { btnDocumento_FiscalClick(); });
    btnAtribuir_Codigo_Barras = bar.button(QStringLiteral("btnAtribuir_Codigo_Barras"), QStringLiteral("codigo_barras"),
                                           QStringLiteral("Atribuir Código de Barras"), [this] { btnAtribuir_Codigo_BarrasClick(); });

    // ---- Lookups: the species by the user's rights, the statuses, the users for the notice ----
    Abrir_Tabela(cdsFI_Status_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Status_Titulo"), QStringLiteral("Select *  From FI_Status_Titulo"));
    // The species the user may not see are left out of the lookup. FormShow applies the same
    // exclusion to a title it is asked to show, so the two must stay in step.
    Abrir_Tabela(cdsFI_Especie_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Titulo"),
                 QStringLiteral("Select *  From FI_Especie_Titulo  Where ID_Especie_Titulo not in (%1)  Order By Descr_Especie_Titulo")
                     .arg(Especies_Excluidas_do_Usuario()));
    // Only bound to its provider here. Its query is set when a due-date notice is written, because
    // the list of recipients is needed only then.
    cdsCA_Entidade.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));

    // ---- Form page ----
    auto l1 = form.row();
    edtNumero_Titulo = l1.edit(numero, QStringLiteral("edtNumero_Titulo"));
    edtParcela = l1.edit(parcela, QStringLiteral("edtParcela"));
    cboFI_Especie_Titulo = l1.lookup(especie, cdsFI_Especie_Titulo, QStringLiteral("ID_Especie_Titulo"), QStringLiteral("Descr_Especie_Titulo"),
                                     QStringLiteral("cboFI_Especie_Titulo"));
    cboStatus = l1.lookup(status, cdsFI_Status_Titulo, QStringLiteral("ID_Status_Titulo"), QStringLiteral("Descr_Status_Titulo"),
                          QStringLiteral("cboStatus"));
    // The status is never chosen by hand in this window; it changes through commands such as the
    // cancellation.
    cboStatus->setEnabled(false);
    l1.stretch();
    auto l2 = form.row();
    edtSerie = l2.edit(serie, QStringLiteral("edtSerie"));
    edtNumero_Documento = l2.edit(documento, QStringLiteral("edtNumero_Documento"));
    edtData_Emissao = l2.date(emissao, QStringLiteral("edtData_Emissao"));
    edtData_Vencimento = l2.date(vencimento, QStringLiteral("edtData_Vencimento"));
    l2.stretch();
    auto l3 = form.row();
    edtTerceiro = Caixa_Somente_Leitura(l3.layout(), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    btnTerceiro = Botao_de_Procura(l3.layout(), QStringLiteral("btnTerceiro"), QStringLiteral("Terceiro"), [this] { btnTerceiroClick(); });
    edtTerceiro_Cobranca = Caixa_Somente_Leitura(l3.layout(), QStringLiteral("Terceiro de Cobrança"), QStringLiteral("edtTerceiro_Cobranca"));
    btnTerceiro_Cobranca = Botao_de_Procura(l3.layout(), QStringLiteral("btnTerceiro_Cobranca"), QStringLiteral("Terceiro de Cobrança"),
                                            [this] { btnTerceiro_CobrancaClick(); });
    l3.stretch();
    auto l4 = form.row();
    edtEmpresa_Nome_Fantasia = Caixa_Somente_Leitura(l4.layout(), QStringLiteral("Empresa"), QStringLiteral("edtEmpresa_Nome_Fantasia"));
    edtEmpresa_Conta = Caixa_Somente_Leitura(l4.layout(), QStringLiteral("Empresa da Conta"), QStringLiteral("edtEmpresa_Conta"));
    edtGrupo = Caixa_Somente_Leitura(l4.layout(), QStringLiteral("Grupo"), QStringLiteral("edtGrupo"));
    edtDescricao_da_Conta = Caixa_Somente_Leitura(l4.layout(), QStringLiteral("Conta"), QStringLiteral("edtDescricao_da_Conta"));
    l4.stretch();
    auto valores = form.group(QStringLiteral("gbValores"), QStringLiteral("Valores"));
    auto v1 = valores.row();
    edtValor_Nominal = v1.calc(valor, QStringLiteral("edtValor_Nominal"));
    edtValor_Saldo = v1.calc(saldo, QStringLiteral("edtValor_Saldo"));
    edtValor_Abatimento = v1.calc(abatimento, QStringLiteral("edtValor_Abatimento"));
    btnCalcular_Juros = v1.layout().button(QStringLiteral("btnCalcular_Juros"), QStringLiteral("Calcular Juros"), [this] { btnCalcular_JurosClick(); });
    v1.stretch();
    auto v2 = valores.row();
    edtJuros_Valor = v2.calc(juros, QStringLiteral("edtJuros_Valor"));
    edtJuros_Saldo = v2.calc(jurosSaldo, QStringLiteral("edtJuros_Saldo"));
    edtMulta_Valor = v2.calc(multa, QStringLiteral("edtMulta_Valor"));
    edtMulta_Saldo = v2.calc(multaSaldo, QStringLiteral("edtMulta_Saldo"));
    v2.stretch();
    auto l5 = form.row();
    edtNumero_Bancario = l5.edit(bancario, QStringLiteral("edtNumero_Bancario"));
    edtTroca = Caixa_Somente_Leitura(l5.layout(), QStringLiteral("Troca"), QStringLiteral("edtTroca"));
    btnTroca = Botao_de_Procura(l5.layout(), QStringLiteral("btnTroca"), QStringLiteral("Troca"), [this] { btnTrocaClick(); });
    // Not bound to the field Nao_Transferir_para_Banco. The scroll handler copies the field into
    // the box, and the confirmation copies the box back before the command is built.
    cbNao_Transferir_para_Banco = l5.layout().add<QCheckBox>(QStringLiteral("cbNao_Transferir_para_Banco"));
    cbNao_Transferir_para_Banco->setText(QStringLiteral("Não Transferir para Banco"));
    cbNao_Transferir_para_Banco->setEnabled(false);
    l5.stretch();
    edtObservacao = form.memo(observacao, QStringLiteral("edtObservacao"));
    auto cobranca = form.group(QStringLiteral("gbAcompanhamento_de_Cobranca"), QStringLiteral("Acompanhamento de Cobrança"));
    auto c1 = cobranca.row();
    c1.date(cartorio, QStringLiteral("edtData_Envio_Cartorio"));
    c1.date(protesto, QStringLiteral("edtData_Protesto"));
    edtCodigo_de_Barras = c1.layout().field<QLineEdit>(QStringLiteral("Código de Barras"), QStringLiteral("edtCodigo_de_Barras"));
    edtCodigo_de_Barras->setMaxLength(60);
    btnConfirma_Alteracao_Codigo_Barras = c1.layout().button(QStringLiteral("btnConfirma_Alteracao_Codigo_Barras"), QStringLiteral("Aprovar"),
                                                             [this] { btnConfirma_Alteracao_Codigo_BarrasClick(); });
    btnCancela_Alteracao_Codigo_Barras = c1.layout().button(QStringLiteral("btnCancela_Alteracao_Codigo_Barras"), QStringLiteral("Reprovar"),
                                                            [this] { btnCancela_Alteracao_Codigo_BarrasClick(); });
    vx::setHint(btnConfirma_Alteracao_Codigo_Barras, QStringLiteral("Aprovar"));
    vx::setHint(btnCancela_Alteracao_Codigo_Barras, QStringLiteral("Reprovar"));
    for (QWidget *w : std::initializer_list<QWidget *>{edtCodigo_de_Barras, btnConfirma_Alteracao_Codigo_Barras, btnCancela_Alteracao_Codigo_Barras})
        w->setEnabled(false);
    // textEdited is raised by the user's typing and not by setText, so showing the stored code of
    // another title neither validates it nor enables the approve button.
    QObject::connect(edtCodigo_de_Barras, &QLineEdit::textEdited, this, [this] { vx::guarded([this] { Validar_Linha_Digitavel(); }); });
    c1.stretch();
    auto historico = form.group(QStringLiteral("gbHistorico"), QStringLiteral("Histórico"));
    auto h1 = historico.row();
    edtResp_Inclusao = Caixa_Somente_Leitura(h1.layout(), QStringLiteral("Resp. Inclusão"), QStringLiteral("edtResp_Inclusao"));
    edtResp_Alteracao = Caixa_Somente_Leitura(h1.layout(), QStringLiteral("Resp. Alteração"), QStringLiteral("edtResp_Alteracao"));
    h1.edit(motivoAlteracao, QStringLiteral("edtMotivo_Ultima_Alteracao"))->setReadOnly(true);
    h1.stretch();
    auto h2 = historico.row();
    h2.edit(cancelamento, QStringLiteral("edtData_Cancelamento"));
    edtResp_Cancelamento = Caixa_Somente_Leitura(h2.layout(), QStringLiteral("Resp. Cancelamento"), QStringLiteral("edtResp_Cancelamento"));
    h2.edit(motivoCancelamento, QStringLiteral("edtMotivo_Cancelamento"));
    h2.edit(origem, QStringLiteral("edtMovimento_Origem"));
    h2.edit(autenticacao, QStringLiteral("edtAutenticacao_Eletronica"));
    h2.stretch();
    form.stretch();
    // The balances are the server's: the window shows them and moves them only by its rules.
    for (vx::DBCalcEdit *e : {edtValor_Saldo, edtJuros_Saldo, edtMulta_Saldo})
        e->setReadOnly(true);

    // The document number, a whole number, shows its zeros by its display format.
    for (const auto &[edit, tamanho, campo] : {std::tuple{edtNumero_Titulo, 8, "FI_Numero_Titulo"}, std::tuple{edtParcela, 2, "FI_Parcela_Titulo"}})
        vx::onExit(edit, [this, e = edit, t = tamanho, c = campo] { Completar_Campo(e, c, t); });
    // Attached after the combo box and the boxes its handler updates have been created.
    cboFI_Especie_Titulo->onChange = [this] { cboFI_Especie_TituloChange(); };
    // The three dataset handlers are in place before the table is opened below. The scroll handler
    // touches nearly every widget, so it must not be attached before they exist.
    cdsFI_Titulo.afterScroll = [this](vx::ClientDataSet &) { cdsFI_TituloAfterScroll(); };
    cdsFI_Titulo.afterInsert = [this](vx::ClientDataSet &) { cdsFI_TituloAfterInsert(); };
    cdsFI_Titulo.afterEdit = [this](vx::ClientDataSet &) { cdsFI_TituloAfterEdit(); };
    // The first query asks for title 0; FormShow then replaces it with the requested title or with
    // the result of a search.
    Abrir_Cadastro(QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), QStringLiteral("Select *  From FI_Titulo  Where ID_Titulo = 0"));
}

// ---- Opening and the list

void TfrmFI_Titulo::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // A caller that wants one title shown passes its id as a window property, in the way this
    // window does when it opens the others.
    vx::takeProperty(this, "ID_Titulo", ID_Titulo);
    vx::moveNearTop(this, 5);
    // With an id the window goes straight to that title. The species exclusion still applies, so a
    // title of a species closed to the user gives an empty list.
    if (ID_Titulo > 0) {
        Flag_Abertura = false;
        Sentenca_SQL_Atual = QStringLiteral("Select *  From FI_Titulo  Where ID_Titulo = %1    and ID_Especie_Titulo not in (%2)")
                                 .arg(vx::sqlNumber(ID_Titulo), Especies_Excluidas_do_Usuario());
        Reabrir_Tabela(cdsFI_Titulo, Sentenca_SQL_Atual);
        // Called directly after the reopening, so that buttons and descriptions are refreshed
        // without relying on the dataset's own scroll event, also when the query finds nothing.
        cdsFI_TituloAfterScroll();
    } else if (Flag_Abertura) {
        Abrir_Procura_de_Titulos();
    }
}

void TfrmFI_Titulo::btnFiltrarClick()
{
    Abrir_Procura_de_Titulos();
}

void TfrmFI_Titulo::Abrir_Procura_de_Titulos()
{
    // Cleared before the search window opens, so that FormShow does not start the search a second
    // time.
    Flag_Abertura = false;
    QString filtro;
    // The search window returns a whole query in its Sentenca_SQL_Filtro property, read by the
    // closing callback while that window still exists.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcuraFI_Titulo"), this, {},
                                        [&](QWidget &w) { filtro = w.property("Sentenca_SQL_Filtro").toString(); });
    // A blank query means that nothing was searched: the current list and its query stay as they
    // were.
    if (filtro.trimmed().isEmpty())
        return;
    // Kept as the query in force, so that later refreshes of the list repeat this search.
    Sentenca_SQL_Atual = filtro;
    Reabrir_Tabela(cdsFI_Titulo, Sentenca_SQL_Atual);
    cdsFI_TituloAfterScroll();
    if (cdsFI_Titulo.isEmpty())
        vx::information(QStringLiteral("Não foram encontrados Títulos para essa procura !!!"));
}

// Reads the list again after a command. With true, as after an inclusion, it ends on the last row
// and makes sure the new title is part of the result; with false it returns to the title that was
// current.
void TfrmFI_Titulo::Atualizar_Lista_de_Titulos(bool Posicionar_no_Ultimo)
{
    // The id has to be taken before the reopening replaces the rows. 0 means that there is no row
    // to return to.
    const int atual = Posicionar_no_Ultimo || !cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty() ? 0 : Inteiro("ID_Titulo");
    // The condition for the user's own active titles in the current company. It serves as the
    // whole filter when there is no query yet, and otherwise to find the title just entered.
    const QString meus = QStringLiteral("ID_Empresa = %1  and ID_Resp_Inclusao = %2  and ID_Status_Titulo = %3")
                             .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual), vx::sqlNumber(Status::Ativo));
    QString sentenca = Sentenca_SQL_Atual;
    // Without a query in force, the user's own active titles become the list, and this query is
    // kept for the next refresh.
    if (sentenca.trimmed().isEmpty()) {
        Sentenca_SQL_Atual = QStringLiteral("Select *  From FI_Titulo  Where ") + meus;
        sentenca = Sentenca_SQL_Atual;
    } else if (Posicionar_no_Ultimo) {
        // The conditions in force are joined by "and": one "or" more takes the new title too.
        sentenca += QStringLiteral("  or ID_Titulo = (Select Max(ID_Titulo)  From FI_Titulo  Where ") + meus + QStringLiteral(")");
    }
    // The extension for a new title went into the local text only. Sentenca_SQL_Atual keeps the
    // user's search unchanged, so repeated inclusions do not pile up "or" conditions in it.
    Reabrir_Tabela(cdsFI_Titulo, sentenca);
    if (Posicionar_no_Ultimo)
        cdsFI_Titulo.last();
    else if (atual > 0)
        cdsFI_Titulo.locate(QStringLiteral("ID_Titulo"), vx::Value(atual));
    // Run after the positioning, so that descriptions and buttons belong to the row finally
    // chosen.
    cdsFI_TituloAfterScroll();
}

// ---- Scroll rules and descriptions

void TfrmFI_Titulo::cdsFI_TituloAfterScroll()
{
    // Everything below is derived anew from the dataset state and the current row. Code that
    // begins or ends an edit has to call this method again, or the inputs keep the rules of the
    // former state.
    const bool editando = Editando();
    const bool inserindo = cdsFI_Titulo.state() == vx::DataSetState::Insert;
    const bool navegando = !editando;
    const bool temTitulo = cdsFI_Titulo.active() && !cdsFI_Titulo.isEmpty();
    // Must come first: it also sets Conta_em_Carteira, which the rules for the nominal value and
    // the settlement button read.
    Carregar_Descricoes_do_Titulo();
    // During an alteration the nominal value is open only if the user is not barred from it,
    // nothing has been settled and the account is in portfolio. With a value of 100.00 and a
    // balance of 60.00 it is locked. Outside an alteration the box is enabled.
    edtValor_Nominal->setEnabled(cdsFI_Titulo.state() != vx::DataSetState::Edit
                                 || (!Valor_Somente_Leitura && Iguais(Valor("Titulo_Valor"), Valor("Titulo_Saldo")) && Conta_em_Carteira));
    // These inputs identify the title and its parties, so they are open only while a title is
    // being entered; an alteration cannot change them.
    for (QWidget *w : std::initializer_list<QWidget *>{btnTroca, edtNumero_Titulo, edtParcela, cboFI_Especie_Titulo, edtSerie, edtNumero_Documento,
                                                       edtData_Emissao, btnTerceiro, btnTerceiro_Cobranca})
        w->setEnabled(inserindo);
    // Narrows the rule of the loop above: even on a new title the collection party can be picked
    // by hand for one species only. For the others cboFI_Especie_TituloChange decides it.
    if (inserindo)
        btnTerceiro_Cobranca->setEnabled(Inteiro("ID_Especie_Titulo") == Especie::Duplicata_de_Terceiros);
    // A settlement is requested only for an active title whose account is not in portfolio, and
    // only while nothing is being edited.
    btnSolicitacao_de_Baixa->setVisible(navegando && temTitulo && !Conta_em_Carteira && Inteiro("ID_Status_Titulo") == Status::Ativo);
    btnCalcular_Juros->setVisible(editando);
    btnCalcular_Juros->setEnabled(editando);
    // A rebate is granted on an existing title only, never while entering one, and needs its own
    // right.
    edtValor_Abatimento->setEnabled(editando && !inserindo && frmMain->Verificar_Comportamento_Entidade(Comp::Abatimento_de_Titulos, false));
    btnReparcelamento->setEnabled(navegando && temTitulo && Inteiro("ID_Status_Titulo") == Status::Ativo);
    // These actions work on the stored title, so they are closed while the row has unsaved
    // changes.
    for (QToolButton *b : {btnCancelar_Titulo, btnMovimentos_do_Titulo, btnHistorico_de_Alteracoes, btnHistorico_de_Instrucoes, btnPG_Terceiro,
                           btnDocumento_Fiscal, btnAtribuir_Codigo_Barras})
        b->setEnabled(navegando);
    // Only an "S" ticks the box; a null, an empty text or the lack of a title leaves it clear.
    cbNao_Transferir_para_Banco->setChecked(temTitulo && cdsFI_Titulo.fieldByName(QStringLiteral("Nao_Transferir_para_Banco"))->asString() == QLatin1String("S"));
}

// Fills the unbound boxes with the names behind the current row's ids. It also updates
// Conta_em_Carteira, so it has to run whenever the account changes, not only on a change of row.
void TfrmFI_Titulo::Carregar_Descricoes_do_Titulo()
{
    // Without a row the boxes are emptied by hand, or they would go on showing the names of the
    // previous title.
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty()) {
        for (QLineEdit *e : {edtTerceiro, edtTerceiro_Cobranca, edtDescricao_da_Conta, edtGrupo, edtResp_Inclusao, edtResp_Alteracao,
                             edtResp_Cancelamento, edtTroca, edtEmpresa_Nome_Fantasia, edtEmpresa_Conta, edtCodigo_de_Barras})
            e->clear();
        return;
    }
    // A null id becomes 0 here, which keeps the query valid when a title has, for instance, no
    // collection party.
    const auto id = [this](const char *campo) { return vx::sqlNumber(Inteiro(campo)); };
    // One row of subselects brings all names in a single request. The markers %3 and %4 appear
    // several times and are replaced everywhere by the account's company and the account.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %1) as Terceiro,"
                       "  (Select Razao_Social From PG_Terceiro Where ID_Terceiro = %2) as Terceiro_Cobranca,"
                       "  (Select Descr_Conta From FI_Conta Where ID_Empresa = %3 and ID_Conta = %4) as Conta,"
                       "  (Select G.Descr_Conta_Grupo From FI_Conta C, FI_Conta_Grupo G Where C.ID_Empresa = %3 and C.ID_Conta = %4"
                       "      and G.ID_Conta_Grupo = C.ID_Conta_Grupo) as Grupo,"
                       "  (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %5) as Resp_Inclusao,"
                       "  (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %6) as Resp_Alteracao,"
                       "  (Select Descricao_Entidade From CA_Entidade Where ID_Entidade = %7) as Resp_Cancelamento,"
                       "  (Select Descricao_Resu_Troca From PG_Troca Where ID_Troca = %8) as Troca,"
                       "  (Select Nome_Fantasia_Empresa From PG_Empresa Where ID_Empresa = %9) as Empresa,"
                       "  (Select Nome_Fantasia_Empresa From PG_Empresa Where ID_Empresa = %3) as Empresa_Conta,"
                       "  (Select ID_Conta_Grupo From FI_Conta Where ID_Empresa = %3 and ID_Conta = %4) as ID_Conta_Grupo")
            .arg(id("ID_Terceiro"), id("ID_Terceiro_Cobranca"), id("ID_Empresa_Conta"), id("ID_Conta"), id("ID_Resp_Inclusao"),
                 id("ID_Resp_Alteracao"), id("ID_Resp_Cancelamento"), id("ID_Troca"), id("ID_Empresa")));
    // The first ten columns go to the boxes by position, so the list of boxes must keep the order
    // of the select. The eleventh is the account group and is not shown.
    if (linha.size() >= 11) {
        const QList<QLineEdit *> caixas = {edtTerceiro,      edtTerceiro_Cobranca, edtDescricao_da_Conta, edtGrupo, edtResp_Inclusao,
                                           edtResp_Alteracao, edtResp_Cancelamento, edtTroca, edtEmpresa_Nome_Fantasia, edtEmpresa_Conta};
        for (int i = 0; i < caixas.size(); ++i)
            caixas[i]->setText(linha[i].trimmed());
        // The account group decides whether the title counts as in portfolio. If the query finds
        // no group, the flag keeps its former value.
        if (!linha[10].trimmed().isEmpty())
            Conta_em_Carteira = vx::domain::Grupo_em_Carteira(linha[10].trimmed().toInt());
    }
    // The bar code is a column of the title itself, so it comes from the dataset and not from the
    // query above.
    edtCodigo_de_Barras->setText(cdsFI_Titulo.fieldByName(QStringLiteral("Codigo_de_Barras_CPagar"))->asString());
}

// ---- Include

void TfrmFI_Titulo::btnIncluirClick()
{
    // The right is checked before the base method puts the dataset into insertion, so a refusal
    // leaves the window untouched.
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Incluir_Titulos, false)) {
        vx::information(QStringLiteral("Usuário sem Permissão para Incluir novos Títulos!!!"));
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // Open for each new title, whereas an alteration opens it only when the account is in
    // portfolio.
    cbNao_Transferir_para_Banco->setEnabled(true);
    // Run again now that the state is insertion, which opens the inputs reserved for new titles.
    cdsFI_TituloAfterScroll();
    edtValor_Abatimento->setEnabled(false);
    edtNumero_Titulo->setFocus();
}

// Gives a new row the values the user does not enter. The balances are not set here: the
// confirmation copies them from the final values.
void TfrmFI_Titulo::cdsFI_TituloAfterInsert()
{
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsFI_Titulo.fieldByName(QStringLiteral("Data_Inclusao"))->setAsDateTime(vx::now());
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Status_Titulo"))->setAsInteger(Status::Ativo);
    cdsFI_Titulo.fieldByName(QStringLiteral("Nao_Transferir_para_Banco"))->setAsString(QStringLiteral("N"));
}

// Pads the number or the instalment with zeros when the user leaves the box: "123" with a size of
// 8 becomes "00000123". Field and box are both written, so that they agree at once.
void TfrmFI_Titulo::Completar_Campo(vx::DBEdit *Edit, const char *Campo, int Tamanho)
{
    const QString texto = Edit->text().trimmed();
    // Outside editing the method must not write to the row, and an empty box stays empty so that
    // the required check can still catch it.
    if (!Editando() || texto.isEmpty())
        return;
    const QString completo = Completar_Zeros_Esquerda(texto, Tamanho);
    cdsFI_Titulo.fieldByName(QString::fromLatin1(Campo))->setAsString(completo);
    Edit->setText(completo);
}

// Derives the account and the collection party from the species of a new title. Existing titles
// keep theirs, hence the test for the insertion state.
void TfrmFI_Titulo::cboFI_Especie_TituloChange()
{
    if (cdsFI_Titulo.state() != vx::DataSetState::Insert)
        return;
    const int especie = Inteiro("ID_Especie_Titulo");
    if (especie <= 0)
        return;
    // The account is identified by company and number together, so both are set, with the current
    // company as owner.
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Empresa_Conta"))->setAsInteger(frmMain->Empresa_Atual);
    const int conta = vx::domain::Conta_Padrao_da_Especie(especie);
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Conta"))->setAsInteger(conta);
    // Needed after the change of account: it renews the account's name and group and
    // Conta_em_Carteira.
    Carregar_Descricoes_do_Titulo();
    btnTerceiro_Cobranca->setEnabled(especie == Especie::Duplicata_de_Terceiros);
    // Only a warning at this point, since the species stays selected; btnconfirmarClick makes the
    // same test and refuses to store the title.
    if (especie == Especie::Cheque_Emitido) {
        vx::information(QStringLiteral("Não é permitida a inclusão desta Espécie de Título manualmente"));
        return;
    }
    // The button's state was set just above, so this branch covers the species whose collection
    // party is not chosen by hand. With account 2 it follows the title's own party; with another
    // account, or no party yet, it is cleared.
    if (!btnTerceiro_Cobranca->isEnabled()) {
        vx::Field *cobranca = cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro_Cobranca"));
        if (conta == 2 && Inteiro("ID_Terceiro") > 0)
            cobranca->setAsInteger(Inteiro("ID_Terceiro"));
        else
            cobranca->setValue(vx::Value());
    }
    // A second load, because the collection party may have changed since the first.
    Carregar_Descricoes_do_Titulo();
}

void TfrmFI_Titulo::btnTerceiroClick()
{
    if (!Editando())
        return;
    // Escolher_Terceiro returns null when nothing was selected, so closing the search without a
    // choice clears the party.
    const vx::Value valor = Escolher_Terceiro();
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro"))->setValue(valor);
    // Keeps the rule of the species handler when the party is picked after the species: with
    // account 2 the collection party equals the party.
    if (Inteiro("ID_Conta") == 2)
        cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro_Cobranca"))->setValue(valor);
    Carregar_Descricoes_do_Titulo();
}

void TfrmFI_Titulo::btnTerceiro_CobrancaClick()
{
    if (!Editando())
        return;
    // Here too a search closed without a choice clears the field.
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro_Cobranca"))->setValue(Escolher_Terceiro());
    Carregar_Descricoes_do_Titulo();
}

void TfrmFI_Titulo::btnTrocaClick()
{
    if (!Editando())
        return;
    // The party has to be known first, because the search for exchanges receives it as a
    // parameter.
    const int terceiro = Inteiro("ID_Terceiro");
    if (terceiro <= 0) {
        vx::information(QStringLiteral("Deve ser indicado um Terceiro!!!"));
        btnTerceiro->setFocus();
        return;
    }
    int troca = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Troca_XML"), this,
        [terceiro](QWidget &w) {
            w.setProperty("ID_Terceiro", terceiro);
            w.setProperty("ID_Status_Troca", 1);
        },
        [&](QWidget &w) {
            troca = w.property("ID_Troca_Selecionada").toInt();
            descricao = w.property("Descricao_Troca_Selecionada").toString();
        });
    // Without a choice the exchange already on the title is kept, unlike the party pickers, which
    // clear theirs.
    if (troca != 0) {
        cdsFI_Titulo.fieldByName(QStringLiteral("ID_Troca"))->setAsInteger(troca);
        edtTroca->setText(descricao);
    }
}

// ---- Alter

void TfrmFI_Titulo::btnAlterarClick()
{
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty())
        return;
    // Tested before editing starts, so that the user does not work on a row that is already out of
    // date. The confirmation repeats the test.
    if (Verificar_Titulo_Alterado_por_Outro_Processo()) {
        vx::information(QStringLiteral("Este Título foi alterado por outro processo. Favor atualizar os dados da tela para prosseguir com a alteração!!!"));
        return;
    }
    // Only cancelled titles are stopped here. A settled one may be opened, and btnconfirmarClick
    // then limits which of its fields may change.
    if (Inteiro("ID_Status_Titulo") == Status::Cancelado) {
        vx::information(QStringLiteral("Título está Cancelado, não é permitida a Alteração do mesmo!!!"));
        return;
    }
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Alterar_Titulos, false)) {
        vx::information(QStringLiteral("Usuário sem Permissão para Alterar Títulos!!!"));
        return;
    }
    // Kept for the window's life, but for alterations only: a new title still takes its value.
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Supervisor_Financeiro, false))
        Valor_Somente_Leitura = true;
    // A title that belongs to an unfinished movement or to a remittance still waiting to be sent
    // must not change under them.
    if (!Titulo_Livre(QStringLiteral("Título não pode ser alterado, pois pertence a um Movimento Não Finalizado!"),
                      QStringLiteral("Título não pode ser alterado, pois pertence a um Borderê de Remessa Aguardando Envio")))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    // The state before the user's changes. The confirmation uses these values to detect what
    // changed, to recompute the interest and fine balances and to put those balances back if it is
    // given up.
    Valor_Anterior_do_Titulo = Valor("Titulo_Valor");
    Valor_Anterior_do_Abatimento = Valor("Abatimento_Valor");
    Diferenca_Juros = Valor("Juros_Valor") - Valor("Juros_Saldo");
    Juros_Anterior = Valor("Juros_Valor");
    Juros_Saldo_Anterior = Valor("Juros_Saldo");
    Diferenca_Multa = Valor("Multa_Valor") - Valor("Multa_Saldo");
    Multa_Anterior = Valor("Multa_Valor");
    Multa_Saldo_Anterior = Valor("Multa_Saldo");
    // Kept both to detect a new due date and to quote the former one in the notice.
    Vencimento_Anterior_do_Titulo = cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->asDate();
    // The state is now alteration, so the rules for the nominal value and the rebate have to be
    // worked out again.
    cdsFI_TituloAfterScroll();
    cbNao_Transferir_para_Banco->setEnabled(Conta_em_Carteira);
}

// Stamps the local row when an alteration starts. The update command does not read this user
// field: it sends the current user itself.
void TfrmFI_Titulo::cdsFI_TituloAfterEdit()
{
    cdsFI_Titulo.fieldByName(QStringLiteral("Data_Alteracao"))->setAsDateTime(vx::now());
    cdsFI_Titulo.fieldByName(QStringLiteral("ID_Resp_Alteracao"))->setAsInteger(frmMain->Entidade_Atual);
}

// ---- Confirm

void TfrmFI_Titulo::btnconfirmarClick()
{
    // Becomes true only at the very end, so each early return below leaves it false.
    Atualizacao_OK = false;
    // Comes before any field is read, and a false result stops the confirmation.
    if (!Gravar_Controle_Atual())
        return;
    // Taken now because inserindo is still needed at the end, after cancelUpdates has discarded
    // the row being edited.
    const bool inserindo = cdsFI_Titulo.state() == vx::DataSetState::Insert;
    const bool alterando = cdsFI_Titulo.state() == vx::DataSetState::Edit;
    if (!Verificar_Impressao_Digital(this))
        return;
    // The row may have been changed elsewhere while the user was typing. The test compares the
    // values as first read, so the user's own changes do not trigger it.
    if (Verificar_Titulo_Alterado_por_Outro_Processo()) {
        vx::information(QStringLiteral("Este Título foi alterado por outro processo. Favor atualizar os dados da tela para prosseguir com a confirmação!!!"));
        return;
    }
    const int especie = Inteiro("ID_Especie_Titulo");
    if (inserindo && especie == Especie::Cheque_Emitido) {
        vx::information(QStringLiteral("Não é permitida a inclusão desta Espécie de Título manualmente!"));
        return;
    }
    // Looks at the name in the box rather than the id, so an id whose name was not found also
    // counts as missing.
    if (vx::domain::Especie_de_Contas_a_Receber(especie) && edtTerceiro_Cobranca->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Necessário informar o Terceiro de Cobrança!"));
        return;
    }
    vx::Field *vencimento = cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"));
    // A nominal value that rounds to 0.00, such as 0.004, counts as not filled in.
    if (edtNumero_Titulo->text().trimmed().isEmpty() || edtParcela->text().trimmed().isEmpty() || cboFI_Especie_Titulo->displayValue().isEmpty()
        || cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Documento"))->isNull()
        || cdsFI_Titulo.fieldByName(QStringLiteral("Data_Emissao"))->isNull() || vencimento->isNull() || edtTerceiro->text().trimmed().isEmpty()
        || Valor("Titulo_Valor").round(2).isZero()) {
        vx::information(QStringLiteral("Necessário informar os campos obrigatórios"));
        return;
    }
    // The accounting month tested is that of today, not that of the issue or due date.
    const QDate hoje = vx::today();
    if (!Verificar_Mes_Contabil_Disponivel(hoje.year(), hoje.month())) {
        vx::information(QStringLiteral("Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!"));
        return;
    }
    // On a settled title only the note, the interest and the fine may change. The first test
    // refuses a change to the other fields, the second refuses a confirmation in which none of the
    // three changed.
    if (alterando && Inteiro("ID_Status_Titulo") == Status::Liquidado) {
        const auto mudou = [this](const char *campo) {
            const vx::Field *f = cdsFI_Titulo.fieldByName(QString::fromLatin1(campo));
            return f->value() != f->oldValue();
        };
        // Compares with the values as read, amounts to the cent and the bank number without outer
        // spaces, so that mere differences of format are not taken for changes.
        if (vencimento->asDate() != Data_Lida("Data_Vencimento")
            || !Iguais(Valor("Titulo_Valor"), Valor_Lido("Titulo_Valor")) || !Iguais(Valor("Abatimento_Valor"), Valor_Lido("Abatimento_Valor"))
            || cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Bancario"))->asString().trimmed()
                   != cdsFI_Titulo.fieldByName(QStringLiteral("Numero_Bancario"))->oldValue().toString().trimmed()) {
            vx::information(QStringLiteral("Somente é permitido alterar os campos de Observação, Juros e Multa em Títulos Liquidados!"));
            return;
        }
        if (!mudou("Observacao_Titulo") && Iguais(Valor("Juros_Valor"), Valor_Lido("Juros_Valor"))
            && Iguais(Valor("Multa_Valor"), Valor_Lido("Multa_Valor"))) {
            vx::information(QStringLiteral("Não é permitido confirmar a alteração, visto que os campos Observação, Juros ou Multa não foram modificados!"));
            return;
        }
    }
    // Nothing has been settled on a new title, so each balance starts equal to its value.
    // Titulo_Movimentado later treats a difference between the two as a movement.
    if (inserindo) {
        cdsFI_Titulo.fieldByName(QStringLiteral("Titulo_Saldo"))->setAsDecimal(Valor("Titulo_Valor"));
        cdsFI_Titulo.fieldByName(QStringLiteral("Juros_Saldo"))->setAsDecimal(Valor("Juros_Valor"));
        cdsFI_Titulo.fieldByName(QStringLiteral("Multa_Saldo"))->setAsDecimal(Valor("Multa_Valor"));
        // Asked after the required check, so the number and the instalment are known to be filled
        // in.
        if (Titulo_ja_Existe()) {
            vx::information(QStringLiteral("Título já existe!"));
            return;
        }
    }
    if (alterando) {
        // One alteration may change the nominal value or the rebate, not both; each is measured
        // against the value saved when the alteration began.
        if (!Iguais(Valor("Abatimento_Valor"), Valor_Anterior_do_Abatimento) && !Iguais(Valor("Titulo_Valor"), Valor_Anterior_do_Titulo)) {
            vx::information(QStringLiteral("Não é possível alterar o Valor Nominal de um título e conceder abatimento ao mesmo tempo!"));
            return;
        }
        // Recomputes one balance after its value changed, and returns false when the change is
        // refused. An unchanged value leaves its balance alone. The calculation starts from the
        // saved value and balance, not from the row, so confirming again after a failed check does
        // not apply the change twice.
        const auto saldo = [this](const char *valor, const char *saldoCampo, const vx::Decimal &anterior, const vx::Decimal &saldoAnterior,
                                  const QString &recusa) {
            if (Iguais(Valor(valor), anterior))
                return true;
            const std::optional<vx::Decimal> novo = vx::domain::Saldo_apos_Alteracao(anterior, saldoAnterior, Valor(valor));
            if (!novo) {
                vx::information(recusa);
                return false;
            }
            cdsFI_Titulo.fieldByName(QString::fromLatin1(saldoCampo))->setAsDecimal(*novo);
            return true;
        };
        if (!saldo("Juros_Valor", "Juros_Saldo", Juros_Anterior, Juros_Saldo_Anterior,
                   QStringLiteral("Valor de Juros não pode ser menor do que o valor já liquidado anteriormente!"))
            || !saldo("Multa_Valor", "Multa_Saldo", Multa_Anterior, Multa_Saldo_Anterior,
                      QStringLiteral("Valor da Multa não pode ser menor do que o valor já liquidado anteriormente!")))
            return;
        // Closing the box and entering only blanks have the same effect: no reason, no alteration.
        Motivo_da_Ultima_Alteracao = vx::inputBox(QStringLiteral("Motivo da Alteração do Título"), QStringLiteral("Informe o motivo :")).value_or(QString());
        if (Motivo_da_Ultima_Alteracao.trimmed().isEmpty()) {
            vx::information(QStringLiteral("Deve ser informado o motivo da alteração!"));
            // The balances may already have been recomputed above. As the row stays in editing,
            // they are put back to what they were before this attempt.
            cdsFI_Titulo.fieldByName(QStringLiteral("Juros_Saldo"))->setAsDecimal(Juros_Saldo_Anterior);
            cdsFI_Titulo.fieldByName(QStringLiteral("Multa_Saldo"))->setAsDecimal(Multa_Saldo_Anterior);
            return;
        }
        // A new due date has to be announced first: if the user does not send the message, the
        // alteration is not confirmed either. The notice therefore goes out before the update
        // command.
        if (vencimento->asDate() != Vencimento_Anterior_do_Titulo && !Enviar_Email_Alteracao_Data_de_Vencimento())
            return;
        // Cut to 100 characters after trimming, so blanks at the start do not use up the space.
        cdsFI_Titulo.fieldByName(QStringLiteral("Motivo_Ultima_Alteracao"))->setAsString(Motivo_da_Ultima_Alteracao.trimmed().left(100));
    }
    // The box is not bound, so this copy must come before the command is built from the row.
    cdsFI_Titulo.fieldByName(QStringLiteral("Nao_Transferir_para_Banco"))
        ->setAsString(cbNao_Transferir_para_Banco->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // The server's refusal keeps the record in editing, as every other failed check does.
    if (!Enviar_Update_FI_Titulo(inserindo ? kTit_Inclusao : kTit_Alteracao))
        return;
    cbNao_Transferir_para_Banco->setEnabled(false);
    // The command has already carried the changes to the server. The local ones are discarded, and
    // the refresh below reads the stored title.
    cdsFI_Titulo.cancelUpdates();
    Ds_padrao.setAutoEdit(false);
    Navegar(true);
    Atualizacao_OK = true;
    // After an inclusion the list is extended to hold the new title and ends on its last row;
    // after an alteration it returns to the same title.
    Atualizar_Lista_de_Titulos(inserindo);
}

// A title is a duplicate if company, species, number and instalment all match; the party plays no
// part. Number and instalment are padded as they are when sent, so "7" and "1" are looked up as
// "00000007" and "01".
bool TfrmFI_Titulo::Titulo_ja_Existe()
{
    return Select_Generico_Valor_SFI(
               QStringLiteral("Select Count(*)  From FI_Titulo  Where ID_Empresa = %1    and ID_Especie_Titulo = %2    and FI_Numero_Titulo = %3"
                              "    and FI_Parcela_Titulo = %4")
                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_Especie_Titulo")),
                        vx::sqlText(Completar_Zeros_Esquerda(edtNumero_Titulo->text().trimmed(), 8)),
                        vx::sqlText(Completar_Zeros_Esquerda(edtParcela->text().trimmed(), 2))))
               .trimmed()
               .toInt()
           > 0;
}

// Compares the stored title with the values this window first read and returns true at the first
// difference. A new row, or one without an original id, has nothing to compare with and gives
// false.
bool TfrmFI_Titulo::Verificar_Titulo_Alterado_por_Outro_Processo()
{
    if (cdsFI_Titulo.state() == vx::DataSetState::Insert || cdsFI_Titulo.isEmpty())
        return false;
    // The original values are used throughout, so that the user's unsaved changes are not mistaken
    // for someone else's.
    const vx::Value id = cdsFI_Titulo.fieldByName(QStringLiteral("ID_Titulo"))->oldValue();
    if (id.isNull())
        return false;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select ID_Status_Titulo, Data_Vencimento, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo,"
                       " Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta, Observacao_Titulo, Data_Envio_Cartorio, Data_Protesto"
                       "  From FI_Titulo  Where ID_Titulo = ")
        + vx::sqlNumber(id.toInt()));
    // The comparisons below address the columns by position up to index 14. A shorter reply, as
    // when no row is found, cannot be compared and is reported as unchanged.
    if (linha.size() < 15)
        return false;
    const auto lido = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->oldValue(); };
    // Null counts as 0 here and on the server's side of the comparison, so a missing id on both
    // sides is no difference.
    const auto inteiro = [](const vx::Value &v) { return v.isNull() ? qint64(0) : v.toInt(); };
    const auto decimal = [](const QString &texto) { return vx::replyDecimal(texto).value_or(vx::Decimal()); };
    if (vx::replyInt(linha[0]).value_or(0) != inteiro(lido("ID_Status_Titulo")))
        return true;
    // A missing date is an invalid QDate on both sides, and two of those are equal.
    if (vx::replyDate(linha[1]).value_or(QDate()) != Data_Lida("Data_Vencimento"))
        return true;
    // The names follow the columns 2 to 8 of the select: entry 0, Titulo_Valor, is compared with
    // linha[2], and entry 6, Abatimento_Valor, with linha[8]. A change to one list needs the same
    // change in the other.
    const char *const valores[] = {"Titulo_Valor", "Titulo_Saldo", "Juros_Valor", "Juros_Saldo", "Multa_Valor", "Multa_Saldo", "Abatimento_Valor"};
    for (int i = 0; i < 7; ++i)
        if (!Iguais(decimal(linha[2 + i]), Valor_Lido(valores[i])))
            return true;
    if (linha[9].trimmed() != lido("Numero_Bancario").toString().trimmed())
        return true;
    if (vx::replyInt(linha[10]).value_or(0) != inteiro(lido("ID_Empresa_Conta")) || vx::replyInt(linha[11]).value_or(0) != inteiro(lido("ID_Conta")))
        return true;
    // Line breaks are removed from both texts, so a note that differs only in them counts as the
    // same.
    if (Remover_Quebras_de_Linha(linha[12]).trimmed() != Remover_Quebras_de_Linha(lido("Observacao_Titulo").toString()).trimmed())
        return true;
    // This date and the next are compared only when the server has one; a blank reply is not
    // treated as a difference.
    if (!linha[13].trimmed().isEmpty() && vx::replyDate(linha[13]).value_or(QDate()) != Data_Lida("Data_Envio_Cartorio"))
        return true;
    if (!linha[14].trimmed().isEmpty() && vx::replyDate(linha[14]).value_or(QDate()) != Data_Lida("Data_Protesto"))
        return true;
    return false;
}

// True when the title is an item of at least one movement not yet finalized. The query also
// requires the title to be active, so for a title in another status the answer is false.
bool TfrmFI_Titulo::Verificar_Titulo_em_Movimento_Nao_Finalizado()
{
    return Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)  From FI_Movimento_Item_Titulo A, FI_Movimento B, FI_Titulo C"
                                                    "  Where A.ID_Movimento = B.ID_Movimento    and A.ID_Titulo = C.ID_Titulo"
                                                    "    and B.ID_Status_Movimento = %1    and C.ID_Status_Titulo = %2    and A.ID_Titulo = %3")
                                         .arg(vx::sqlNumber(vx::domain::Status_Movimento::Nao_Finalizado), vx::sqlNumber(Status::Ativo),
                                              vx::sqlNumber(Inteiro("ID_Titulo"))))
               .trimmed()
               .toInt()
           > 0;
}

// The same test for remittances: true when an active title is an item of one that still waits to
// be sent.
bool TfrmFI_Titulo::Verificar_Titulo_em_Bordero_Aguardando_Envio()
{
    return Select_Generico_Valor_SFI(QStringLiteral("Select Count(*)  From FI_Bordero_Item A, FI_Bordero B, FI_Titulo C"
                                                    "  Where A.ID_Bordero = B.ID_Bordero    and A.ID_Titulo = C.ID_Titulo"
                                                    "    and B.ID_Status_Bordero in (%1)    and C.ID_Status_Titulo = %2    and A.ID_Titulo = %3")
                                         .arg(vx::sqlNumber(vx::domain::Status_Bordero::Aguardando_Envio), vx::sqlNumber(Status::Ativo),
                                              vx::sqlNumber(Inteiro("ID_Titulo"))))
               .trimmed()
               .toInt()
           > 0;
}

// Returns null rather than 0 when nothing was selected, so that callers can store the result
// directly and clear the field.
vx::Value TfrmFI_Titulo::Escolher_Terceiro()
{
    int terceiro = 0;
    // The first callback prepares the search window, the second reads the choice from it before
    // open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [&](QWidget &w) { terceiro = w.property("ID_Terceiro_Selecionado").toInt(); });
    return terceiro > 0 ? vx::Value(terceiro) : vx::Value();
}

// Builds the one command that serves inclusion, alteration and cancellation, from the current row
// and not from the boxes. Anything kept outside the row, such as the checkbox, has to be copied
// into it beforehand. It shows the server's refusal itself, so callers only test the result.
bool TfrmFI_Titulo::Enviar_Update_FI_Titulo(int Tipo)
{
    const auto texto = [this](const char *campo) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asString().trimmed(); };
    const auto inteiro = [this](const char *campo) { return QString::number(Inteiro(campo)); };
    const auto data = [this](const char *campo) { return vx::xmlDate(cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->asDateTime()); };
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_fi_titulo"));
    const auto elemento = [&](const char *nome, const QString &valor) { Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor); };
    const QString usuario = QString::number(frmMain->Entidade_Atual);
    elemento("id_movimento", QStringLiteral("0"));
    elemento("id_titulo", inteiro("ID_Titulo"));
    elemento("id_empresa", QString::number(frmMain->Empresa_Atual));
    elemento("id_tipo_movimento", QString::number(Tipo));
    elemento("id_status_titulo", QString::number(Status::Ativo));
    // The item code differs from the operation code: inclusion 1 sends 2, alteration 2 sends 3,
    // and cancellation 5 sends 5.
    elemento("id_tipo_movimento_item", QString::number(Tipo == kTit_Inclusao ? 2 : Tipo == kTit_Alteracao ? 3 : 5));
    if (Tipo == kTit_Inclusao) {
        // Padded again here, so the number sent has its full width even if the box's exit handler
        // did not run.
        elemento("fi_numero_titulo", Completar_Zeros_Esquerda(texto("FI_Numero_Titulo"), 8));
        elemento("fi_parcela_titulo", Completar_Zeros_Esquerda(texto("FI_Parcela_Titulo"), 2));
        elemento("data_inclusao", vx::xmlDate(vx::now()));
    } else if (Tipo == kTit_Alteracao) {
        elemento("id_resp_alteracao", usuario);
        elemento("motivo_ultima_alteracao", texto("Motivo_Ultima_Alteracao"));
    } else {
        // The reason for a cancellation comes from the member filled by btnCancelar_TituloClick,
        // not from the row, which is not in editing then.
        elemento("id_resp_cancelamento", usuario);
        elemento("motivo_cancelamento", Motivo_Cancelamento.trimmed());
    }
    elemento("id_especie_titulo", inteiro("ID_Especie_Titulo"));
    elemento("id_empresa_conta", inteiro("ID_Empresa_Conta"));
    elemento("id_conta", inteiro("ID_Conta"));
    elemento("id_resp_inclusao", usuario);
    elemento("id_terceiro", inteiro("ID_Terceiro"));
    elemento("id_terceiro_cobranca", inteiro("ID_Terceiro_Cobranca"));
    elemento("serie_documento", texto("Serie_Documento"));
    elemento("numero_documento", inteiro("Numero_Documento"));
    elemento("data_emissao", data("Data_Emissao"));
    elemento("data_vencimento", data("Data_Vencimento"));
    elemento("observacao_titulo", texto("Observacao_Titulo"));
    elemento("numero_bancario", texto("Numero_Bancario"));
    elemento("id_troca", inteiro("ID_Troca"));
    // Pairs each element with its field. The balances travel with the values, which is why the
    // confirmation has to settle them before calling this method.
    const std::pair<const char *, const char *> valores[] = {{"titulo_valor", "Titulo_Valor"}, {"titulo_saldo", "Titulo_Saldo"},
                                                             {"juros_valor", "Juros_Valor"},   {"multa_valor", "Multa_Valor"},
                                                             {"juros_saldo", "Juros_Saldo"},   {"multa_saldo", "Multa_Saldo"},
                                                             {"abatimento_valor", "Abatimento_Valor"}};
    for (const auto &[nome, campo] : valores)
        elemento(nome, vx::xmlNumber(Valor(campo)));
    // Sends a definite "S" or "N": a null or any other text becomes "N".
    elemento("nao_transferir_para_banco", texto("Nao_Transferir_para_Banco") == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    elemento("data_envio_cartorio", data("Data_Envio_Cartorio"));
    elemento("data_protesto", data("Data_Protesto"));
    // The refusal text is shown here and the row is left as it is, so the caller can keep it in
    // editing.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, kTit_Declaracao + Texto_Comando_XML(comando));
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    return true;
}

// ---- Cancel, delete, the base cancel

void TfrmFI_Titulo::btnCancelar_TituloClick()
{
    // A cancellation works on the stored title, so it does not start while the row is being edited
    // or when there is none.
    if (Editando() || !cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty())
        return;
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Cancelar_Titulos, false)) {
        vx::information(QStringLiteral("O usuário atual não tem permissão para Cancelar o Título"));
        return;
    }
    // The conditions run from the user's right to the title's own state. The two that query the
    // server come last, inside Titulo_Livre, just before the user is asked.
    if (!Conta_em_Carteira) {
        vx::information(QStringLiteral("Título não está em carteira, cancelamento não permitido"));
        return;
    }
    // Any part already settled, of the nominal value, the interest or the fine, rules out a
    // cancellation.
    if (Titulo_Movimentado()) {
        vx::information(QStringLiteral("Para que um título seja cancelado é necessário que este não tenha nenhum tipo de operação de baixa!"));
        return;
    }
    if (Titulo_Encerrado()) {
        vx::information(QStringLiteral("Status do Título não permite o cancelamento"));
        return;
    }
    if (!Titulo_Livre(QStringLiteral("Título não pode ser Cancelado, pois pertence a um Movimento Não Finalizado!"),
                      QStringLiteral("Título não pode ser Cancelado, pois pertence a um Boderô de Remessa Aguardando Envio!")))
        return;
    if (!vx::confirm(QStringLiteral("Deseja Cancelar esse Título?")))
        return;
    // Kept in the member from which the command takes it. A closed box and a blank text both end
    // the cancellation.
    Motivo_Cancelamento = vx::inputBox(QStringLiteral("Cancelamento de Títulos"), QStringLiteral("Informe o motivo :")).value_or(QString());
    if (Motivo_Cancelamento.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    // The list is emptied whatever the server answered: its refusal has been shown.
    Enviar_Update_FI_Titulo(kTit_Cancelamento);
    // The default query also replaces the one in force, so later refreshes do not bring back the
    // previous search.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsFI_Titulo, Sentenca_SQL_Padrao);
    cboFI_Especie_Titulo->setEnabled(false);
    cdsFI_TituloAfterScroll();
}

void TfrmFI_Titulo::btnExcluirClick()
{
    // Replaces the base method without calling it, so the delete button removes nothing and only
    // points to the cancellation.
    vx::information(QStringLiteral("Não é permitida a exclusão de Títulos, apenas o cancelamento do mesmo"));
}

void TfrmFI_Titulo::btnCancelarClick()
{
    // The base method has to end the editing first, because the scroll rules below depend on the
    // state it leaves.
    TfrmPadraoCadastro::btnCancelarClick();
    cbNao_Transferir_para_Banco->setEnabled(false);
    cdsFI_TituloAfterScroll();
}

// ---- Due-date notice

bool TfrmFI_Titulo::Enviar_Email_Alteracao_Data_de_Vencimento()
{
    // Writes the notice of a new due date, lets the user complete it, and sends it. The result is
    // false when the user does not send it, which stops the confirmation that called this method.
    Processo_Envio_Email_Finalizado = false;
    const QString usuario = Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                                        + vx::sqlNumber(frmMain->Entidade_Atual));
    const QString terceiro = edtTerceiro->text().trimmed();
    const QString especie = cboFI_Especie_Titulo->displayValue().trimmed();
    // The title as it appears in the message: number 123 with instalment 1 is written as
    // 00000123/01.
    const QString numero = Completar_Zeros_Esquerda(cdsFI_Titulo.fieldByName(QStringLiteral("FI_Numero_Titulo"))->asString().trimmed(), 8)
                           + QLatin1Char('/')
                           + Completar_Zeros_Esquerda(cdsFI_Titulo.fieldByName(QStringLiteral("FI_Parcela_Titulo"))->asString().trimmed(), 2);
    const QString quebra = QStringLiteral("\r");
    TEMail_Rascunho rascunho;
    // The former date comes from the value saved when the alteration began and the new one from
    // the row, so this has to run before the row is discarded.
    rascunho.Assunto = QStringLiteral("Data de Vencimento do Título ") + numero + QStringLiteral(" Alterada");
    rascunho.Corpo = QStringLiteral("Título ") + numero + quebra + QStringLiteral("Terceiro: ") + terceiro + quebra + QStringLiteral("Espécie: ")
                     + especie + quebra + QStringLiteral("Alterada de ") + Vencimento_Anterior_do_Titulo.toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral(" para ")
                     + cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->asDate().toString(QStringLiteral("dd/MM/yyyy"))
                     + QStringLiteral(" por ") + usuario.trimmed() + quebra + QStringLiteral("Motivo: ") + Motivo_da_Ultima_Alteracao.trimmed()
                     + quebra;
    // The suggested recipients are the active users to whom the financial supervisor behaviour is
    // granted.
    Reabrir_Tabela(cdsCA_Entidade, QStringLiteral("Select A.ID_Entidade, A.Login_Entidade  From CA_Entidade A, CA_Entidade_Comportamento B"
                                                  "  Where A.ID_Entidade = B.ID_Entidade    and A.Entidade_Ativa = 'S'    and B.ID_Comportamento = %1"
                                                  "    and B.Acesso_Permitido = 'S'  Order By A.Login_Entidade")
                                       .arg(vx::sqlNumber(Comp::Supervisor_Financeiro)));
    QStringList logins;
    // Collects each login once, in the order of the query, even if several rows carry the same
    // one.
    for (cdsCA_Entidade.first(); !cdsCA_Entidade.eof(); cdsCA_Entidade.next()) {
        const QString login = cdsCA_Entidade.fieldByName(QStringLiteral("Login_Entidade"))->asString().trimmed();
        if (!logins.contains(login))
            logins << login;
    }
    rascunho.Para_Nomes = logins.join(QStringLiteral("; "));
    // Names and logins hold the same text, so the logins can be turned into entity ids further
    // down.
    rascunho.Para_Logins = rascunho.Para_Nomes;
    rascunho.Assunto_Fixo = true;
    const TEMail_Escrito escrito = Escrever_EMail(this, rascunho);
    if (!escrito.Enviado())
        return false;
    // Sends the subject and text that came back from the writing window, not the draft. The ids of
    // the suggested recipients are passed to Destinatarios, which supplies the final list.
    Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false,
                           escrito.Destinatarios(Converter_Logins_em_IDs_Entidade(rascunho.Para_Logins)));
    Processo_Envio_Email_Finalizado = true;
    return true;
}

// ---- Other buttons

void TfrmFI_Titulo::btnMovimentos_do_TituloClick()
{
    // Without a row there is no id to hand over, so the user is asked to select a title first.
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty()) {
        vx::information(QStringLiteral("Selecione um título para visualizar os movimentos!"));
        return;
    }
    const int titulo = Inteiro("ID_Titulo");
    // The id is copied into the callback, which sets it on the new window.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmConsulta_Movimento_Titulo"), this,
                                        [titulo](QWidget &w) { w.setProperty("ID_Titulo", titulo); });
}

void TfrmFI_Titulo::btnHistorico_de_AlteracoesClick()
{
    const int titulo = Inteiro("ID_Titulo");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmSnapShot_FI_Titulo"), this,
                                        [titulo](QWidget &w) { w.setProperty("ID_Titulo", titulo); });
}

void TfrmFI_Titulo::btnHistorico_de_InstrucoesClick()
{
    const int titulo = Inteiro("ID_Titulo");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Titulo_Historico_de_Instrucao"), this,
                                        [titulo](QWidget &w) { w.setProperty("ID_Titulo", titulo); });
}

void TfrmFI_Titulo::btnReparcelamentoClick()
{
    // Rescheduling needs the supervisor right and a title that is open, free of unfinished
    // movements and remittances, untouched by settlements and in portfolio. Each condition has its
    // own message, and the first that fails ends the method.
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Supervisor_Financeiro, false)) {
        vx::information(QStringLiteral("Você não tem Permissão para Reparcelar Títulos"));
        return;
    }
    if (Titulo_Encerrado()) {
        vx::information(QStringLiteral("Status do Título não permite o reparcelamento"));
        return;
    }
    if (!Titulo_Livre(QStringLiteral("Título não pode ser Reparcelado, pois pertence a um Movimento Não Finalizado!"),
                      QStringLiteral("Título não pode ser Reparcelado, pois pertence a um Boderô de Remessa Aguardando Envio!")))
        return;
    if (Titulo_Movimentado()) {
        vx::information(QStringLiteral("Titulo não pode ser Reparcelado, pois já foi Movimentado"));
        return;
    }
    if (!Conta_em_Carteira) {
        vx::information(QStringLiteral("Reparcelamento não permitido, Título não está em Carteira"));
        return;
    }
    const int titulo = Inteiro("ID_Titulo");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFI_Reparcelamento_de_Titulo"), this,
                                        [titulo](QWidget &w) { w.setProperty("ID_Titulo", titulo); });
    // The other window may have changed the title, so the list is read again, with the position
    // kept.
    Atualizar_Lista_de_Titulos(false);
}

void TfrmFI_Titulo::btnSolicitacao_de_BaixaClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(Comp::Solicitar_Baixa_de_Titulos, false)) {
        vx::information(QStringLiteral("Usuário não possui acesso a este recurso do sistema!"));
        return;
    }
    // The fingerprint check comes before the question, and a failure ends the request without a
    // command.
    if (!Verificar_Impressao_Digital(this))
        return;
    if (!vx::confirm(QStringLiteral("Deseja Solicitar a baixa desse Título?")))
        return;
    // The command carries the title, the user and the company only; the movement it creates is
    // named in the reply.
    const Resposta_Comando resposta = Executar_Comando(
        Enviar_Comando_SFI, QStringLiteral("<solicitacao_de_baixa_de_titulo>") + Elemento_Comando("id_titulo", Inteiro("ID_Titulo"))
                                + Elemento_Comando("id_resp_baixa", frmMain->Entidade_Atual) + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                                + QStringLiteral("</solicitacao_de_baixa_de_titulo>"));
    if (!resposta.Texto.trimmed().isEmpty()) {
        frmMain->Resultado_XML = resposta.Xml;
        // A missing or non-numeric element gives 0, which is handled below as no movement
        // reported.
        const int movimento = resposta.Xml.documentElement().firstChildElement(QStringLiteral("id_movimento_gerado")).text().trimmed().toInt();
        // A refusal is tested before the movement number, so no report is shown for a request that
        // was turned down.
        if (!resposta.Aceito()) {
            vx::information(resposta.Recusa);
        } else if (movimento > 0) {
            // The movement has to be set before the data is fetched, and the data fetched before
            // the report is shown.
            TrptFI_Movimento relatorio(this);
            relatorio.ID_Movimento_Selecionado = movimento;
            relatorio.Buscar_Dados_Para_o_Relatorio();
            relatorio.Visualizar();
        } else {
            vx::information(QStringLiteral("A Solicitação de Baixa não informou o movimento gerado. Verifique o Título."));
        }
    }
    // Runs for each outcome of the command, so the window shows the title as the server now has
    // it.
    Atualizar_Lista_de_Titulos(false);
}

void TfrmFI_Titulo::btnCalcular_JurosClick()
{
    // The percentage belongs to the title's party. A null in the table, no row or an unreadable
    // reply all end up as zero and are refused below.
    const vx::Decimal percentual =
        vx::replyDecimal(Select_Generico_Valor_SFI(QStringLiteral("Select IsNull(Percentual_Juros_para_Atraso, 0)  From PG_Terceiro  Where ID_Terceiro = ")
                                                   + vx::sqlNumber(Inteiro("ID_Terceiro"))))
            .value_or(vx::Decimal());
    if (percentual.sign() <= 0) {
        vx::information(QStringLiteral("O Valor de Juros para este título não pode ser calculado, pois não existe Percentual para Atraso cadastrado no "
                                       "Terceiro!"));
        return;
    }
    const QDate vencimento = cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->asDate();
    // A title due today is not overdue: with a due date of 10 March, interest can be calculated
    // from 11 March on.
    if (vx::today() <= vencimento) {
        vx::information(QStringLiteral("Não é possível calcular juros para um Título não vencido!"));
        return;
    }
    const std::optional<QString> base =
        vx::inputBox(QStringLiteral("Data Base para Cálculo dos Juros"), QStringLiteral("Forneça a Data Base para Cálculo dos Juros:"));
    // Closing the box gives no value and leaves the interest alone.
    if (!base)
        return;
    // A text that is no date is refused by the conversion, the interest left as it was.
    const QDateTime data_base = vx::strToDateTime(base->trimmed());
    // The interest is worked out on the open balance, not on the nominal value. Only Juros_Valor
    // is set here; its balance follows when the title is confirmed.
    cdsFI_Titulo.fieldByName(QStringLiteral("Juros_Valor"))
        ->setAsDecimal(vx::domain::Juros_por_Atraso(data_base, vencimento, percentual, Valor("Titulo_Saldo")));
}

void TfrmFI_Titulo::btnPG_TerceiroClick()
{
    // Without a title or a party the registration window opens without a filter; otherwise it
    // shows that one party.
    const int terceiro = cdsFI_Titulo.active() && !cdsFI_Titulo.isEmpty() ? Inteiro("ID_Terceiro") : 0;
    // The company is that of the title, which need not be the one the user is working in.
    const int empresa = terceiro > 0 ? Inteiro("ID_Empresa") : 0;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [terceiro, empresa](QWidget &w) {
        // Leaves the property unset when there is no party, so the other window uses its own
        // opening.
        if (terceiro > 0)
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Empresa = ") + vx::sqlNumber(empresa)
                                                    + QStringLiteral("    and ID_Terceiro = ") + vx::sqlNumber(terceiro));
    });
}

void TfrmFI_Titulo::btnDocumento_FiscalClick()
{
    // The one message for every way of finding nothing: no title, a species without a document, or
    // no matching invoice or receipt.
    const QString semVinculo = QStringLiteral("Não existe vínculo deste documento com o Faturamento ou com o Recebimento!");
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty()) {
        vx::information(semVinculo);
        return;
    }
    const int especie = Inteiro("ID_Especie_Titulo");
    const int empresa = Inteiro("ID_Empresa");
    // The title number is stored as padded text while the document is looked up as a number:
    // "00000123" becomes 123.
    const QString numero = vx::sqlNumber(cdsFI_Titulo.fieldByName(QStringLiteral("FI_Numero_Titulo"))->asString().trimmed().toLongLong());
    const QString emissao = vx::sqlDate(cdsFI_Titulo.fieldByName(QStringLiteral("Data_Emissao"))->asDate());
    // Only the first two markers are filled here. The other four stay in the text, and each branch
    // below fills them with its own columns for the number and the issue date.
    const QString condicao = QStringLiteral("  Where ID_Empresa = %1    and ID_Terceiro = %2    and %3 = %4    and %5 = %6")
                                 .arg(vx::sqlNumber(empresa), vx::sqlNumber(Inteiro("ID_Terceiro")));
    // The species decides where the document is: receivables and debit notices lead to an invoice,
    // credit notices and payables to a goods receipt.
    if (especie == Especie::Duplicata_a_Receber || especie == Especie::Aviso_de_Debito) {
        const Vetor_Dinamico_Padrao nf = Select_Generico_Linha_SFA(QStringLiteral("Select ID_Serie, ID_Nota_Fiscal  From FA_Nota_Fiscal")
                                                                   + condicao.arg(QStringLiteral("ID_Nota_Fiscal"), numero,
                                                                                  QStringLiteral("Data_Emissao_NF_Fat"), emissao));
        // A reply with fewer than two columns gives 0 for series and number, and then no invoice
        // window is opened.
        const int serie = nf.size() >= 2 ? nf[0].trimmed().toInt() : 0;
        const int nota = nf.size() >= 2 ? nf[1].trimmed().toInt() : 0;
        if (serie > 0 && nota > 0) {
            vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &w) {
                w.setProperty("ID_Empresa", empresa);
                w.setProperty("ID_Serie", serie);
                w.setProperty("ID_Nota_Fiscal", nota);
            });
            return;
        }
    } else if (especie == Especie::Aviso_de_Credito || especie == Especie::Titulo_a_Pagar) {
        const int recebimento = Select_Generico_Valor_SCO(QStringLiteral("Select ID_Recebimento  From CO_Recebimento")
                                                          + condicao.arg(QStringLiteral("ID_Recebimento"), numero,
                                                                         QStringLiteral("Data_Emissao_NF_Receb"), emissao))
                                    .trimmed()
                                    .toInt();
        // A blank reply converts to 0, which falls through to the message at the end.
        if (recebimento > 0) {
            vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this,
                                                [recebimento](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", recebimento); });
            return;
        }
    }
    // Reached only when neither branch above opened a document.
    vx::information(semVinculo);
}

// ---- Bar code

void TfrmFI_Titulo::btnAtribuir_Codigo_BarrasClick()
{
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty())
        return;
    // A bar code is given to an active payable only, and not during an ordinary edit, since it is
    // stored by its own command and not with the rest of the row.
    if (Inteiro("ID_Especie_Titulo") != Especie::Titulo_a_Pagar) {
        vx::information(QStringLiteral("Código de Barras só pode ser atribuido para Títulos a Pagar!"));
        return;
    }
    if (Inteiro("ID_Status_Titulo") != Status::Ativo) {
        vx::information(QStringLiteral("Código de Barras só pode ser atribuido para Títulos Ativos!"));
        return;
    }
    if (Editando()) {
        vx::information(QStringLiteral("Código de Barras não pode ser Alterado quando o Cadastro estiver em Modo de Edição!"));
        return;
    }
    // Only the box and the reject button are opened. The approve button stays closed until
    // Validar_Linha_Digitavel accepts what was typed.
    edtCodigo_de_Barras->setEnabled(true);
    btnCancela_Alteracao_Codigo_Barras->setEnabled(true);
    edtCodigo_de_Barras->setFocus();
    // The toolbar is closed while the code is being entered, so no other title or operation can be
    // chosen from it. Encerrar_Codigo_de_Barras opens it again, so each way out has to pass
    // through that method.
    Too_padrao->setEnabled(false);
}

void TfrmFI_Titulo::Validar_Linha_Digitavel()
{
    // Closed first and reopened only on a match, so a line edited after being accepted has to
    // match again.
    btnConfirma_Alteracao_Codigo_Barras->setEnabled(false);
    // The typed line is checked against the nominal value and the due date of the current title.
    if (Linha_Digitavel_Confere(edtCodigo_de_Barras->text().trimmed(), Valor("Titulo_Valor"),
                                cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->asDate()))
        btnConfirma_Alteracao_Codigo_Barras->setEnabled(true);
}

void TfrmFI_Titulo::btnConfirma_Alteracao_Codigo_BarrasClick()
{
    const QString linha = edtCodigo_de_Barras->text().trimmed();
    if (linha.isEmpty()) {
        vx::information(QStringLiteral("Código de Barras não está preenchido. Verifique!!!"));
        return;
    }
    // Only digits are accepted, so the line has to be entered without dots or spaces.
    if (!Verificar_Texto_Numerico(linha)) {
        vx::information(QStringLiteral("Código de Barras deve conter apenas Números!!!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja Confirmar a Alteração do Código de Barras?")))
        return;
    // The server checks the line's title again: its refusal is shown, not taken for success.
    const Resposta_Comando resposta =
        Executar_Comando(Enviar_Comando_SFI, QStringLiteral("<atribuir_fi_codigo_de_barras>") + Elemento_Comando("id_titulo", Inteiro("ID_Titulo"))
                                                 + Elemento_Comando("codigo_de_barras", linha) + QStringLiteral("</atribuir_fi_codigo_de_barras>"));
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Ends the entry after a refusal as well; the user then has to start it again from the
    // toolbar.
    Encerrar_Codigo_de_Barras();
}

void TfrmFI_Titulo::btnCancela_Alteracao_Codigo_BarrasClick()
{
    Encerrar_Codigo_de_Barras();
}

// The common end of approval and rejection: it undoes what btnAtribuir_Codigo_BarrasClick opened.
void TfrmFI_Titulo::Encerrar_Codigo_de_Barras()
{
    for (QWidget *w : std::initializer_list<QWidget *>{edtCodigo_de_Barras, btnConfirma_Alteracao_Codigo_Barras, btnCancela_Alteracao_Codigo_Barras})
        w->setEnabled(false);
    Too_padrao->setEnabled(true);
    // Reading the title again puts the stored code back in the box, so a rejected entry does not
    // stay on the screen.
    Atualizar_Lista_de_Titulos(false);
}

// ---- Private routines

bool TfrmFI_Titulo::Titulo_Movimentado() const
{
    // A title counts as moved once any balance differs from its value to the cent: 100.00 with a
    // balance of 60.00 is moved, as is unpaid principal with part of its interest settled.
    return !Iguais(Valor("Titulo_Saldo"), Valor("Titulo_Valor")) || !Iguais(Valor("Juros_Saldo"), Valor("Juros_Valor"))
           || !Iguais(Valor("Multa_Saldo"), Valor("Multa_Valor"));
}

// Cancelled and settled titles are both closed to cancellation and rescheduling.
bool TfrmFI_Titulo::Titulo_Encerrado() const
{
    const int status = Inteiro("ID_Status_Titulo");
    return status == Status::Cancelado || status == Status::Liquidado;
}

// Asks the server on each call, so it sees movements and remittances made since the title was
// read. The caller supplies both messages, because the forbidden operation differs; only the first
// that applies is shown.
bool TfrmFI_Titulo::Titulo_Livre(const QString &Em_Movimento, const QString &Em_Bordero)
{
    if (Verificar_Titulo_em_Movimento_Nao_Finalizado()) {
        vx::information(Em_Movimento);
        return false;
    }
    if (Verificar_Titulo_em_Bordero_Aguardando_Envio()) {
        vx::information(Em_Bordero);
        return false;
    }
    return true;
}

// Null and 0 cannot be told apart in the result, so callers treat 0 as no id.
int TfrmFI_Titulo::Inteiro(const char *Campo) const
{
    const vx::Field *f = cdsFI_Titulo.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

// A null amount reads as zero, so a title without interest or fine can take part in the
// comparisons and the command.
vx::Decimal TfrmFI_Titulo::Valor(const char *Campo) const
{
    const vx::Field *f = cdsFI_Titulo.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? f->asDecimal() : vx::Decimal();
}

// The amount as it was read, before the user's changes. Null or unreadable text gives zero, in
// line with Valor.
vx::Decimal TfrmFI_Titulo::Valor_Lido(const char *Campo) const
{
    const vx::Value v = cdsFI_Titulo.fieldByName(QString::fromLatin1(Campo))->oldValue();
    return v.isNull() ? vx::Decimal() : vx::Decimal::tryParse(v.toString()).value_or(vx::Decimal());
}

QDate TfrmFI_Titulo::Data_Lida(const char *Campo) const
{
    // The dataset keeps a date as the wire writes it ("2024-03-05 00:00:00").
    return QDate::fromString(cdsFI_Titulo.fieldByName(QString::fromLatin1(Campo))->oldValue().toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

void registerWindows_UfrmFI_Titulo()
{
    // Other windows open this one by the registered text, so it must stay equal to the name they
    // use.
    vx::registerWindow<TfrmFI_Titulo>(QStringLiteral("TfrmFI_Titulo"));
}
