/*
 * Builds and runs the register window of customers and suppliers. Its rows come from a select
 * supplied by the filter window, or by a caller through a property, and run again after a
 * successful save. Moving to another row calls Mostrar_Registro, which looks up the names behind
 * the row's codes. Confirming checks the record, saves it through the base form, sends follow-up
 * commands for a new row and then updates the other branches. The toolbar opens further windows
 * for the current row, and a second page shows the financial history of its CNPJ root.
 */
#include "client/registers/UfrmPG_Terceiro.h"

#include "client/registers/Tipo_de_Pessoa.h"
#include "client/registers/UfrmPG_Terceiro_Historico_Financeiro.h"
#include "client/registers/UfrmProcura_Municipio.h"
#include "client/registers/UrptPG_Terceiro_Historico_Financeiro.h"
#include "client/registers/UfrmProcura_Terceiro.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Placeholder that lets the dataset open before a filter is chosen. FormShow compares the current
// select with this text to decide whether to ask for a filter first.
const QString Sentenca_Vazia = QStringLiteral("Select * From PG_Terceiro Where ID_Empresa = 0");

// Reads a field of the dataset's current row as text. The name is taken as Latin-1, which is
// enough for the plain ASCII column names used here.
QString Campo(vx::ClientDataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromLatin1(nome))->asString();
}

// The caption label laid out for a control.
QLabel *Rotulo_de(QWidget *janela, QWidget *campo)
{
    // edit() returns the control and not its label, so the label is found through its buddy link.
    // The result is null when no label points to the control; the constructor relies on finding
    // one for CNPJ_CPF.
    for (QLabel *rotulo : janela->findChildren<QLabel *>())
        if (rotulo->buddy() == campo)
            return rotulo;
    return nullptr;
}

// Makes a box for display only: its text can't be typed over, and neither Tab nor a click gives it
// the focus. It returns the same box, so a call can wrap the one that creates it.
QLineEdit *Somente_Leitura(QLineEdit *edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// The order of the steps matters. The lookup tables are opened before the controls that read them,
// the fields are declared before handlers are attached to them, and the dataset of third parties
// is opened last, when its events and controls all exist.
TfrmPG_Terceiro::TfrmPG_Terceiro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes/Fornecedores"));
    Atalhos_Somente_Habilitados = true;

    // Opened before the layout, because a loop further down copies its rows into the type combo.
    Abrir_Tabela(cdsPG_Tipo_Terceiro, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Terceiro"),
                 QStringLiteral("Select *  From PG_Tipo_Terceiro Order By ID_Tipo_Terceiro"));
    // Holds the current company's segments only, sorted by description, the column the lookup
    // shows.
    Abrir_Tabela(cdsPG_Segmento_Mercado, QStringLiteral("Geral"), QStringLiteral("dspPG_Segmento_Mercado"),
                 QStringLiteral("Select *  From PG_Segmento_Mercado  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                     + QStringLiteral("  Order By Descr_Segmento_Mercado"));

    using vx::FieldType;
    auto form = Formulario(cdsPG_Terceiro);
    lblEmpresa = form.layout().label(QStringLiteral("lblEmpresa"), QString());

    // ---- Identity ----
    auto id = form.row();
    id.edit({"ID_Terceiro", "Código", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    dbcbTipo_de_Pessoa = id.control({"Tipo_de_Pessoa", "Tipo de Pessoa", FieldType::FixedString, 1, vx::Required}, QStringLiteral("dbcb"),
                                    new vx::DBComboBox);
    // The combo shows the words but stores F or J. The rest of the window works with the letters:
    // onNewRecord sets J, and the credit analysis refuses F.
    dbcbTipo_de_Pessoa->setItems({QStringLiteral("Física"), QStringLiteral("Jurídica")}, {QStringLiteral("F"), QStringLiteral("J")});
    // CNPJ is only the starting caption: Ds_padraoDataChange sets both caption and mask from the
    // person type of the row.
    dbedtCNPJ_CPF = id.edit({"CNPJ_CPF", "CNPJ", FieldType::String, 15, vx::Required});
    lblCNPJ_CPF = Rotulo_de(this, dbedtCNPJ_CPF);
    lblCNPJ_CPF->setObjectName(QStringLiteral("lblCNPJ_CPF"));
    auto nomes = form.row();
    dbedtNome_Fantasia = nomes.edit({"Nome_Fantasia", "Nome Fantasia", FieldType::String, 20, vx::Required});
    nomes.edit({"Razao_Social", "Razão Social", FieldType::String, 60, vx::Required});
    auto inscricoes = form.row();
    inscricoes.edit({"Inscricao_Estadual", "Inscrição Estadual", FieldType::String, 20});
    inscricoes.edit({"Inscricao_Municipal", "Inscrição Municipal", FieldType::String, 20});
    inscricoes.edit({"Nr_Inscricao_SUFRAMA", "Inscrição SUFRAMA", FieldType::String, 20});

    // ---- Address ----
    auto endereco = form.row();
    endereco.edit({"Endereco", "Endereço", FieldType::String, 60, vx::Required});
    endereco.edit({"Numero", "Número", FieldType::Integer});
    endereco.edit({"Complemento", "Complemento", FieldType::String});
    auto bairro = form.row();
    bairro.edit({"Bairro", "Bairro", FieldType::String, 30});
    // The column holds 8 characters, so the hyphen of the mask has no room in it: 12345678 is
    // shown as 12345-678.
    bairro.edit({"CEP", "CEP", FieldType::String, 8})->setEditMask(QStringLiteral("00000-000;0;_"));
    // A municipality is identified by three numbers together: country, state and municipality. All
    // three are hidden but required, and btnProcura_MunicipioClick sets them in one go.
    form.field({"ID_Municipio", "Município", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"Codigo_Estado", "Estado", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Pais", "País", FieldType::Integer, 0, vx::Required | vx::Hidden});
    auto local = form.row();
    // The row stores only the codes of the place. These three boxes are not bound to the dataset,
    // so Mostrar_Registro has to look the names up again for each row shown.
    edtNome_Municipio = Somente_Leitura(local.layout().field<QLineEdit>(QStringLiteral("Município"), QStringLiteral("edtNome_Municipio")));
    btnProcura_Municipio = local.layout().button(QStringLiteral("btnProcura_Municipio"), QStringLiteral("..."),
                                                 [this] { btnProcura_MunicipioClick(); });
    edtNome_Estado = Somente_Leitura(local.layout().field<QLineEdit>(QStringLiteral("Estado"), QStringLiteral("edtNome_Estado")));
    edtNome_Pais = Somente_Leitura(local.layout().field<QLineEdit>(QStringLiteral("País"), QStringLiteral("edtNome_Pais")));
    // Unlike the place codes this one may stay empty: btnProcura_Terceiro_EntregaClick clears it
    // when the search ends without a choice.
    form.field({"ID_Terceiro_Entrega", "Terceiro para Entrega", FieldType::Integer, 0, vx::Hidden});
    auto entrega = form.row();
    edtTerceiro_Entrega =
        Somente_Leitura(entrega.layout().field<QLineEdit>(QStringLiteral("Terceiro para Entrega"), QStringLiteral("edtTerceiro_Entrega")));
    btnProcura_Terceiro_Entrega = entrega.layout().button(QStringLiteral("btnProcura_Terceiro_Entrega"), QStringLiteral("..."),
                                                          [this] { btnProcura_Terceiro_EntregaClick(); });
    // A plain combo, not bound to the dataset, because the type is kept in PG_Terceiro_Tipo, where
    // one third party may have several. On an insert the choice is sent to the server after the
    // save; at other times the combo just shows the lowest type found.
    dblkpTipo_Terceiro = entrega.layout().field<QComboBox>(QStringLiteral("Tipo de Cliente/Fornecedor"), QStringLiteral("dblkpTipo_Terceiro"));
    // Each entry carries its type number as item data, so findData and currentData work with the
    // number and not with the position in the list.
    for (cdsPG_Tipo_Terceiro.first(); !cdsPG_Tipo_Terceiro.eof(); cdsPG_Tipo_Terceiro.next())
        dblkpTipo_Terceiro->addItem(Campo(cdsPG_Tipo_Terceiro, "Descricao_Tipo_Terceiro"),
                                    int(cdsPG_Tipo_Terceiro.fieldByName(QStringLiteral("ID_Tipo_Terceiro"))->asInteger()));
    // A combo selects its first entry by itself when it is filled; -1 leaves it blank until a row
    // or an insert sets the type.
    dblkpTipo_Terceiro->setCurrentIndex(-1);

    // ---- Contact ----
    auto email = form.row();
    // Both e-mail boxes are kept as members, since btnconfirmarClick checks each as a list of
    // addresses closed by a semicolon.
    dbedtEMail = email.edit({"EMail", "E-Mail", FieldType::String, 100});
    email.edit({"Home_Page", "Home Page", FieldType::String, 100});
    dbedtEMail_NFE = form.edit({"EMail_NFE", "E-Mail para envio das Notas Fiscais Eletrônicas (NF-e) para os Clientes / Fornecedores",
                                FieldType::String, 200});
    auto telefones = form.row();
    // Each tuple holds the area code column, the number column and the caption they share, so one
    // pass creates two boxes. The first pass gives DDD_Comercial the caption DDD Comercial, and
    // Telefone_Comercial the caption Telefone Comercial.
    for (const auto &[ddd, telefone, rotulo] : {std::tuple{"DDD_Comercial", "Telefone_Comercial", "Comercial"},
                                                std::tuple{"DDD_Residencial", "Telefone_Residencial", "Residencial"},
                                                std::tuple{"DDD_Celular", "Telefone_Celular", "Celular"},
                                                std::tuple{"DDD_Fax", "Telefone_Fax", "Fax"}}) {
        telefones.edit({QString::fromLatin1(ddd), QStringLiteral("DDD ") + QString::fromLatin1(rotulo), FieldType::String, 3});
        telefones.edit({QString::fromLatin1(telefone), QStringLiteral("Telefone ") + QString::fromLatin1(rotulo), FieldType::String, 8});
    }
    // The number is appended to column name and caption alike: pass 2 creates Nome_Contato2,
    // Telefone_Contato2 and Obs_Contato2. The names have to match the columns of the table.
    for (int i = 1; i <= 3; ++i) {
        auto contato = form.row();
        const QString n = QString::number(i);
        contato.edit({QStringLiteral("Nome_Contato") + n, QStringLiteral("Contato ") + n, FieldType::String, 30});
        contato.edit({QStringLiteral("Telefone_Contato") + n, QStringLiteral("Telefone Contato ") + n, FieldType::String, 15});
        contato.edit({QStringLiteral("Obs_Contato") + n, QStringLiteral("Obs. Contato ") + n, FieldType::String, 100});
    }
    form.edit({"Observacoes_Gerais", "Observações Gerais", FieldType::String, 200});

    // ---- Commercial ----
    auto comercial = form.row();
    dblkpID_Segmento_Mercado = comercial.lookup({"ID_Segmento_Mercado", "Segmento de Mercado", FieldType::Integer, 0, vx::Required},
                                                cdsPG_Segmento_Mercado, QStringLiteral("ID_Segmento_Mercado"),
                                                QStringLiteral("Descr_Segmento_Mercado"));
    dbcbCliente_de_Programacao = comercial.yesNo({"Cliente_de_Programacao", "Cliente de Programação", FieldType::FixedString, 1});
    dbcbEnviar_Informacao_Mat_Prontos =
        comercial.yesNo({"Enviar_Informacao_Mat_Prontos", "Enviar Inf. Material Pronto", FieldType::FixedString, 1});
    auto edi = form.row();
    edi.yesNo({"EDI_Faturamento", "Enviar Email de Faturamento", FieldType::FixedString, 1});
    edi.edit({"EDI_Codigo_Fabrica_Destino", "Código Fábrica Destino", FieldType::String, 10});
    edi.edit({"Qualidade_Certificacoes", "Qualificação", FieldType::String, 50});
    edi.edit({"Qualidade_Versoes", "Validade da Qualificação", FieldType::String, 50});

    // ---- Kept by the windows of the toolbar ----
    // Named as those windows name them: the required check and the listing name them too.
    struct Campo_Oculto {
        const char *Nome, *Legenda;
    };
    // No control is created for these flags, but onNewRecord finds each of them by name and sets
    // it to N. Keep the two lists in step when a flag is added or removed.
    for (const Campo_Oculto &flag : {Campo_Oculto{"Bloqueado_Venda", "Bloqueado para Venda"}, {"Bloqueado_Producao", "Bloqueado para Produção"},
                                     {"Suspensao_IPI_Faturamento", "Suspensão IPI Faturamento"},
                                     {"Suspensao_IPI_Recebimento", "Suspensão IPI Recebimento"},
                                     {"Isencao_ICMS_Recebimento", "ICMS Isento/Suspenso no Recebimento"},
                                     {"Ret_Beneficiamento_ICMS_Devido", "ICMS Devido pelo Retorno da Matéria-Prima"},
                                     {"Ret_Beneficiamento_em_Duas_NFs", "Exigir Retorno em Duas Notas Fiscais"},
                                     {"Titulos_Permanecem_em_Carteira", "Títulos Permanecem em Carteira"}})
        form.field({flag.Nome, flag.Legenda, FieldType::FixedString, 1, vx::Hidden});
    // Apart from the flags above because these three are also required. The user can't see them,
    // so the N that onNewRecord gives them is what satisfies the requirement on a new record.
    for (const Campo_Oculto &flag :
         {Campo_Oculto{"Suspensao_ICMS_Serv_Benef", "Suspensão de ICMS sobre Insumos no Serviço de Beneficiamento"},
          {"Suspensao_ICMS_Faturamento", "Suspensão/Diferimento de ICMS Faturamento"},
          {"Limite_de_Credito_Seguradora_Negado", "Limite de Crédito Solicitado e Negado pela Seguradora de Crédito"}})
        form.field({flag.Nome, flag.Legenda, FieldType::FixedString, 1, vx::Required | vx::Hidden});
    for (const Campo_Oculto &data : {Campo_Oculto{"Data_Bloqueio_Venda", "Data Bloqueio Venda"}, {"Data_Bloqueio_Producao", "Data Bloqueio Produção"},
                                     {"Data_Modif_Acresc_Qtde", "Data Modificação Acréscimo"}, {"Credito_Data_Consulta", "Data Consulta Crédito"},
                                     {"Data_Ultima_Modificacao", "Data Última Alteração"}})
        form.field({data.Nome, data.Legenda, FieldType::DateTime, 0, vx::Hidden});
    for (const Campo_Oculto &texto : {Campo_Oculto{"Motivo_Bloqueio_Venda", "Motivo Bloqueio Venda"},
                                      {"Motivo_Bloqueio_Producao", "Motivo Bloqueio Produção"}, {"Observacao_de_Credito", "Observação de Crédito"}})
        form.field({texto.Nome, texto.Legenda, FieldType::String, 200, vx::Hidden});
    form.field({"Credito_Observacao_Consulta", "Observação Consulta Crédito", FieldType::String, 100, vx::Hidden});
    for (const Campo_Oculto &usuario : {Campo_Oculto{"ID_Resp_Bloqueio_Venda", "Responsável Bloqueio Venda"},
                                        {"ID_Resp_Bloqueio_Producao", "Responsável Bloqueio Produção"},
                                        {"ID_Resp_Modif_Acresc_Qtde", "Responsável Modificação Acréscimo"},
                                        {"ID_Resp_Ultima_Modificacao", "Responsável Última Alteração"}})
        form.field({usuario.Nome, usuario.Legenda, FieldType::Integer, 0, vx::Hidden});
    for (const Campo_Oculto &percentual : {Campo_Oculto{"Ret_Beneficiamento_Perc_Insumos", "Percentual de Insumos Utilizados no Beneficiamento"},
                                           {"Perc_Acresc_Quantidade", "Acréscimo"}, {"Percentual_Juros_para_Atraso", "Percentual de Juros para Atraso"}}) {
        vx::Field *f = form.field({percentual.Nome, percentual.Legenda, FieldType::BCD, 0, vx::Hidden});
        // Six digits, two of them decimals, which allows values up to 9999.99.
        f->setPrecision(6, 2);
        f->setDisplayFormat(QStringLiteral("##0.00"));
    }
    // Money columns with eighteen digits, two of them decimals. onNewRecord starts all four at
    // zero, so a new record has no null limit.
    for (const Campo_Oculto &limite : {Campo_Oculto{"Limite_de_Credito", "Limite de Crédito"}, {"Limite_de_Credito_Seguradora", "Limite de Crédito Seguradora"},
                                       {"Limite_de_Credito_Diretoria", "Limite de Crédito Diretoria"},
                                       {"Limite_de_Credito_Seguradora_Anterior", "Limite de Crédito Seguradora Anterior"}})
        form.field({limite.Nome, limite.Legenda, FieldType::BCD, 0, vx::Hidden})->setPrecision(18, 2);
    edtResp_Ultima_Modificacao = Somente_Leitura(
        form.layout().field<QLineEdit>(QStringLiteral("Responsável Última Alteração"), QStringLiteral("edtResp_Ultima_Modificacao")));
    form.stretch();

    // Whoever changes the allowance answers for it, whichever window changes it.
    for (const char *acrescimo : {"Perc_Acresc_Quantidade", "Data_Modif_Acresc_Qtde"})
        cdsPG_Terceiro.fieldByName(QString::fromLatin1(acrescimo))->onChange = [this](vx::Field &) {
            // The handler hangs on the dataset's fields and not on a control, because the
            // allowance is changed by another window that works on this same row. It writes a
            // field other than the two it watches, so it does not set itself off again.
            cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Resp_Modif_Acresc_Qtde"))->setAsInteger(frmMain->Entidade_Atual);
        };

    // ---- Financial history page ----
    tbsHistorico_Financeiro = vx::named(new QWidget, QStringLiteral("tbsHistorico_Financeiro"));
    // The page is created for all users; Mostrar_Historico and the insert and change handlers only
    // show or hide its tab.
    pcPadrao->addTab(tbsHistorico_Financeiro, QStringLiteral("Histórico Financeiro"));
    // Only bound to its provider here. The select comes from Carregar_Historico_Financeiro when
    // the page is first shown.
    cdsPG_Terceiro_Historico_Financeiro.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Historico_Financeiro"));
    // The last field is no column of the history table: it is the user's name, which the select in
    // Carregar_Historico_Financeiro joins in under this alias, so both names must stay equal. The
    // hidden code is needed too, as a double-click passes it on.
    vx::declareFields(cdsPG_Terceiro_Historico_Financeiro,
                      {{"ID_Terceiro_Historico_Financ", "Código", FieldType::Integer, 0, vx::Hidden},
                       {"Raiz_do_CNPJ", "Raiz CNPJ", FieldType::String, 8},
                       {"Data_do_Historico", "Data", FieldType::Date},
                       {"Valor_Total_Devido_na_Data", "Valor", FieldType::BCD},
                       {"Observacao", "Observação", FieldType::Memo, 0, vx::Hidden},
                       {"Data_Inclusao", "Data Inclusão/Alteração", FieldType::DateTime, 0, vx::Hidden},
                       {"ID_Resp_Inclusao", "Responsável Inclusão", FieldType::Integer, 0, vx::Hidden},
                       {"Resp_Inclusao_ou_Alteracao", "Responsável", FieldType::String, 35}});
    {
        vx::Field *data = cdsPG_Terceiro_Historico_Financeiro.fieldByName(QStringLiteral("Data_do_Historico"));
        data->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        vx::Field *valor = cdsPG_Terceiro_Historico_Financeiro.fieldByName(QStringLiteral("Valor_Total_Devido_na_Data"));
        valor->setPrecision(18, 2);
        valor->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    }
    dsPG_Terceiro_Historico_Financeiro.setDataSet(&cdsPG_Terceiro_Historico_Financeiro);
    // This page is for reading. Entries are added and changed in the window that
    // Abrir_Historico_Financeiro opens, so a keystroke here must not put the dataset in edit.
    dsPG_Terceiro_Historico_Financeiro.setAutoEdit(false);
    {
        vx::FormBuilder pagina(tbsHistorico_Financeiro);
        auto cliente = pagina.group(QStringLiteral("grpCliente"), QStringLiteral("Cliente"));
        auto nomes = cliente.row();
        edtHistorico_Nome_Fantasia =
            Somente_Leitura(nomes.field<QLineEdit>(QStringLiteral("Nome Fantasia"), QStringLiteral("edtHistorico_Nome_Fantasia")));
        edtHistorico_Razao_Social =
            Somente_Leitura(nomes.field<QLineEdit>(QStringLiteral("Razão Social"), QStringLiteral("edtHistorico_Razao_Social")));
        dbedtRaiz_do_CNPJ = nomes.field(QStringLiteral("Raiz CNPJ"), QStringLiteral("dbedtRaiz_do_CNPJ"),
                                        new vx::DBEdit(&dsPG_Terceiro_Historico_Financeiro, QStringLiteral("Raiz_do_CNPJ")));
        auto historico = pagina.group(QStringLiteral("grpHistorico"), QStringLiteral("Histórico"));
        dbgHistorico_Financeiro = historico.add(QStringLiteral("dbgHistorico_Financeiro"),
                                                new vx::DBGrid(&dsPG_Terceiro_Historico_Financeiro), QStringLiteral("Histórico"));
        dbgHistorico_Financeiro->setColumns({{QStringLiteral("Data_do_Historico")},
                                             {QStringLiteral("Valor_Total_Devido_na_Data")},
                                             {QStringLiteral("Resp_Inclusao_ou_Alteracao")}});
        dbgHistorico_Financeiro->setReadOnly(true);
        dbgHistorico_Financeiro->onDoubleClick = [this] { dbgHistorico_FinanceiroDblClick(); };
        auto observacao = pagina.group(QStringLiteral("grpObservacao"), QStringLiteral("Observação"));
        // Bound to the same data source as the grid, so it follows the selected entry and shows
        // its full note.
        dbmObservacao = observacao.add(QStringLiteral("dbmObservacao"), new vx::DBMemo(&dsPG_Terceiro_Historico_Financeiro, QStringLiteral("Observacao")),
                                       QStringLiteral("Observação"));
        auto valores = pagina.row();
        dbedtValor_Total_Devido_na_Data =
            valores.field(QStringLiteral("Valor:"), QStringLiteral("dbedtValor_Total_Devido_na_Data"),
                          new vx::DBEdit(&dsPG_Terceiro_Historico_Financeiro, QStringLiteral("Valor_Total_Devido_na_Data")));
        dbedtResp_Inclusao_ou_Alteracao =
            valores.field(QStringLiteral("Responsavel:"), QStringLiteral("dbedtResp_Inclusao_ou_Alteracao"),
                          new vx::DBEdit(&dsPG_Terceiro_Historico_Financeiro, QStringLiteral("Resp_Inclusao_ou_Alteracao")));
        for (vx::DBEdit *e : {dbedtRaiz_do_CNPJ, dbedtValor_Total_Devido_na_Data, dbedtResp_Inclusao_ou_Alteracao})
            e->setReadOnly(true);
        dbmObservacao->setReadOnly(true);
        auto botoes = pagina.row();
        btnIncluir_Editar_Historico = botoes.button(QStringLiteral("btnIncluir_Editar_Historico"), QStringLiteral("Incluir/Editar Histórico"),
                                                    [this] { btnIncluir_Editar_HistoricoClick(); });
        btnImprimir_Historico = botoes.button(QStringLiteral("btnImprimir_Historico"), QStringLiteral("Imprimir Histórico"),
                                              [this] { btnImprimir_HistoricoClick(); });
        botoes.stretch();
    }
    // The history is loaded when its page comes to the front and not before, which spares the
    // query for users who stay on the register. The toolbar rule runs on both pages, so the
    // buttons come back when the user leaves the history.
    QObject::connect(pcPadrao, &QTabWidget::currentChanged, this, [this](int) {
        vx::guarded([this] {
            if (pcPadrao->currentWidget() == tbsHistorico_Financeiro)
                Carregar_Historico_Financeiro();
            Regra_Toolbar_Historico();
        });
    });

    // ---- Toolbar of the windows around a third party ----
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    // Sets the buttons of this window apart from those of the base form, whose toolbar layout they
    // join. That layout must be a QHBoxLayout, because the static_cast above does not check it.
    bar.separator();
    // Turns the plain C strings into QString for every button made with it. The hint is read as
    // UTF-8 because it holds accents; name and icon are ASCII, so Latin-1 will do.
    auto botao = [&](const char *nome, const char *icone, const char *dica, std::function<void()> acao) {
        return bar.button(QString::fromLatin1(nome), QString::fromLatin1(icone), QString::fromUtf8(dica),
                          [acao = std::move(acao)] { acao(); });
    };
    // Shared steps after a toolbar window returns. Regra_Toolbar_Historico comes last, so its rule
    // for Insert, Delete and Change has the final word when the history page is in front.
    auto apos_janela = [this](QWidget &) {
        Navegar(true);
        Regra_Toolbar_Historico();
    };
    btnCredito = botao("btnCredito", "credito", "Crédito", [this] {
        // The 1 is the right asked for before opening, and the lambda hands the current key to the
        // new window as a property. The steps after it run whether the window opened or was
        // refused; the row is read again because that window may have changed it.
        Abrir_Janela("TfrmPG_Terceiro_Credito", 1, [this](QWidget &w) { w.setProperty("ID_Terceiro_Atual", ID_Terceiro_Atual()); });
        Navegar(true);
        Regra_Toolbar_Historico();
        Ds_padrao.setAutoEdit(false);
        Reler_Registro();
    });
    btnFiscal = botao("btnFiscal", "fiscal", "Informações de IPI e ICMS", [this, apos_janela] {
        // The result counts here: with no third party selected, or without right 4, no window
        // opened and there is nothing to read again.
        if (Abrir_Janela("TfrmPG_Terceiro_Suspensao_IPI", 4,
                         [this](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Atual()); })) {
            apos_janela(*this);
            Reler_Registro(); // the window saved this row through its own dataset
        }
    });
    btnEnderecoCobranca = botao("btnEnderecoCobranca", "endereco", "Endereço de Cobrança", [this] {
        Abrir_Janela("TfrmPG_Terceiro_Cobranca", 5, [this](QWidget &w) { w.setProperty("ID_Terceiro", ID_Terceiro_Atual()); });
    });
    btnModif_Acresc_Peso = botao("btnModif_Acresc_Peso", "gerencial", "Informações Gerenciais", [this, apos_janela] {
        // It edits this window's current row: this window is its owner.
        if (Abrir_Janela("TfrmPG_Terceiro_Modif_Acresc_Qtde", 3, {}))
            apos_janela(*this);
    });
    btnModif_Ficha_Tecnica = botao("btnModif_Ficha_Tecnica", "ficha", "Ficha Técnica", [this, apos_janela] {
        // The sheet is opened for the current third party, so its own filter button is hidden. The
        // button is looked up by object name, and a window without one is accepted.
        if (Abrir_Janela("TfrmVD_Ficha_Tecnica_Cliente", 11, [this](QWidget &w) {
                w.setProperty("ID_Terceiro", ID_Terceiro_Atual());
                if (auto *filtrar = w.findChild<QWidget *>(QStringLiteral("btnFiltrar")))
                    filtrar->setVisible(false);
            }))
            apos_janela(*this);
    });
    btnTerceiro_Tipo = botao("btnTerceiro_Tipo", "relacionamento", "Relacionamento com o Cliente/Fornecedor", [this] {
        // Does not go through Abrir_Janela: it asks for no right, and does nothing, without a
        // message, while a record is being edited or when no third party is current.
        if (Editando() || !Terceiro_Atual())
            return;
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Tipo"), this, [this](QWidget &w) {
            w.setProperty("ID_Terceiro", ID_Terceiro_Atual());
            w.setProperty("Nome_Fantasia", Campo(cdsPG_Terceiro, "Nome_Fantasia"));
        });
        // The types may have changed in that window, and the combo is not bound to the dataset, so
        // it has to be read again.
        Mostrar_Registro();
    });
    btnEndereco_Entrega = botao("btnEndereco_Entrega", "entrega", "Endereço Entrega", [this] {
        Abrir_Janela("TfrmPG_Terceiro_Entrega", 5, [this](QWidget &w) { w.setProperty("ID_Terceiro", ID_Terceiro_Atual()); });
    });
    btnRepresentante = botao("btnRepresentante", "representantes", "Representantes", [this] {
        if (!Terceiro_Atual()) {
            vx::information(QStringLiteral("Obrigatório selecionar um terceiro"));
            return;
        }
        // Tests the flag read in the constructor, so a right granted or withdrawn later counts
        // only in a window created after that.
        if (!Habilitacao_Para_Visualizar_Representantes) {
            vx::information(QStringLiteral("Você não tem permissão para acessar este recurso do sistema!"));
            return;
        }
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Representante"), this, [this](QWidget &w) {
            w.setProperty("ID_Terceiro", ID_Terceiro_Atual());
            w.setProperty("Nome_Fantasia", Campo(cdsPG_Terceiro, "Nome_Fantasia"));
        });
    });
    btnInformacoes_Financeiras_Contas_a_Receber =
        botao("btnInformacoes_Financeiras_Contas_a_Receber", "financeiro", "Informações Financeiras Contas à Receber", [this] {
            // The button is already hidden when this flag is false; the test keeps the rule if the
            // action is reached in another way.
            if (!Permite_Visualizar_Info_Financeira_do_Terceiro_Contas_a_Receber)
                return;
            Abrir_Janela("TfrmFI_Posicao_Financeira_Contas_a_Receber", 0,
                         [this](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Atual()); });
        });
    btnImprimir_Etiqueta_Enderecamento = botao("btnImprimir_Etiqueta_Enderecamento", "etiqueta", "Imprimir Etiquetas Endereçamento",
                                               [this] { btnImprimir_Etiqueta_EnderecamentoClick(); });
    btnPG_Terceiro_Banco_Bordero = botao("btnPG_Terceiro_Banco_Bordero", "banco", "Banco Bordero", [this] {
        // With 0 Abrir_Janela asks for no right. For this button and the two after it the right is
        // applied by FormShow, which shows or hides them: 176 for this one, 4 for the others.
        Abrir_Janela("TfrmPG_Terceiro_Banco_Bordero", 0,
                     [this](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Atual()); });
    });
    btnAtribuir_Destino_Venda = botao("btnAtribuir_Destino_Venda", "destino", "Atribuir Destino Venda", [this] {
        Abrir_Janela("TfrmPG_Destino_Venda_Terceiro", 0,
                     [this](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Atual()); });
    });
    btnAtribuir_Origem_Compra = botao("btnAtribuir_Origem_Compra", "origem", "Atribuir Origem Compra", [this] {
        Abrir_Janela("TfrmPG_Origem_Compra_Terceiro", 0,
                     [this](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", ID_Terceiro_Atual()); });
    });
    // The credit analysis button sits on a panel whose colour blinks.
    pnBtnAnalise_de_Credito = vx::named(new QFrame(Too_padrao), QStringLiteral("pnBtnAnalise_de_Credito"));
    // Without this the panel would not paint the Window colour of its palette, and the changes
    // made by tmPisca_BotaoTimer would not be seen.
    pnBtnAnalise_de_Credito->setAutoFillBackground(true);
    auto *painel = new QHBoxLayout(pnBtnAnalise_de_Credito);
    // Leaves a border of 2 pixels around the button, where the colour of the panel shows.
    painel->setContentsMargins(2, 2, 2, 2);
    btnAnalise_de_Credito = vx::named(new QToolButton(pnBtnAnalise_de_Credito), QStringLiteral("btnAnalise_de_Credito"));
    btnAnalise_de_Credito->setIcon(vx::icon(QStringLiteral("analise")));
    btnAnalise_de_Credito->setToolTip(QStringLiteral("Análise de Crédito"));
    btnAnalise_de_Credito->setAccessibleName(QStringLiteral("Análise de Crédito"));
    QObject::connect(btnAnalise_de_Credito, &QToolButton::clicked, this, [this] { vx::guarded([this] { btnAnalise_de_CreditoClick(); }); });
    painel->addWidget(btnAnalise_de_Credito);
    static_cast<QHBoxLayout *>(Too_padrao->layout())->addWidget(pnBtnAnalise_de_Credito);

    // Two ticks a second, so a full turn from blue to plain and back takes one second. The timer
    // is only prepared here; Mostrar_Registro starts and stops it for each row.
    tmPisca_Botao.setInterval(500);
    tmPisca_Botao.onTimeout([this] { tmPisca_BotaoTimer(); });

    // ---- Creation ----
    Habilitacao_Para_Visualizar_Representantes = frmMain->Verificar_Comportamento_Entidade(102, false);
    // Receivables are open to a representative, to a user with linked representatives and to a
    // holder of right 105; one of the three is enough. The trim makes a list of blanks count as
    // empty.
    Permite_Visualizar_Info_Financeira_do_Terceiro_Contas_a_Receber =
        frmMain->ID_Representante_Atual > 0 || !frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
        || frmMain->Verificar_Comportamento_Entidade(105, false);
    btnInformacoes_Financeiras_Contas_a_Receber->setVisible(Permite_Visualizar_Info_Financeira_do_Terceiro_Contas_a_Receber);
    // Has to run before Habilitar_Edicao_Terceiro is called below, which reads the
    // Editar_ID_Tipo_Terceiro flag set there.
    Definir_Tipo_Terceiro_Padrao();
    Mostrar_Historico();

    // Starting values of a new third party: current company, legal person, the listed flags at N,
    // the notice of ready material at S and the limits at zero. Many of these fields have no
    // control in this window, so this is where a new record gets them.
    cdsPG_Terceiro.onNewRecord = [](vx::ClientDataSet &d) {
        auto definir = [&d](const char *nome, const QString &valor) { d.fieldByName(QString::fromLatin1(nome))->setAsString(valor); };
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        definir("Tipo_de_Pessoa", QStringLiteral("J"));
        for (const char *nao : {"Bloqueado_Venda", "Bloqueado_Producao", "Suspensao_IPI_Faturamento", "Suspensao_IPI_Recebimento",
                                "Isencao_ICMS_Recebimento", "Suspensao_ICMS_Serv_Benef", "Suspensao_ICMS_Faturamento",
                                "Cliente_de_Programacao", "Limite_de_Credito_Seguradora_Negado", "Titulos_Permanecem_em_Carteira",
                                "EDI_Faturamento", "Ret_Beneficiamento_em_Duas_NFs", "Ret_Beneficiamento_ICMS_Devido"})
            definir(nao, QStringLiteral("N"));
        definir("Enviar_Informacao_Mat_Prontos", QStringLiteral("S"));
        for (const char *zero : {"Limite_de_Credito", "Limite_de_Credito_Seguradora", "Limite_de_Credito_Seguradora_Anterior",
                                 "Limite_de_Credito_Diretoria", "Percentual_Juros_para_Atraso"})
            d.fieldByName(QString::fromLatin1(zero))->setAsInteger(0);
    };
    // The names and the type shown for a row are not bound to the dataset, so each move of the
    // cursor has to refresh them.
    cdsPG_Terceiro.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };
    // Another person type empties the document: its digits belong to the other kind.
    QObject::connect(dbcbTipo_de_Pessoa, &QComboBox::activated, this, [this](int) {
        // activated is sent when the user picks an entry, not when a move to another row changes
        // the combo, so scrolling does not clear a document. The test for edit keeps a row that is
        // only being viewed untouched.
        vx::guarded([this] {
            if (Editando())
                cdsPG_Terceiro.fieldByName(QStringLiteral("CNPJ_CPF"))->clear();
        });
    });
    // Starts locked, as for browsing. The two lines after it lock what this method leaves alone:
    // the document, which opens only on an insert, and Cliente_de_Programacao, which opens only on
    // a change by a holder of right 108.
    Habilitar_Edicao_Terceiro(false);
    dbedtCNPJ_CPF->setEnabled(false);
    dbcbCliente_de_Programacao->setEnabled(false);

    // The stamps the fiscal window keeps.
    Tabela_Padrao().setColumnLabels(
        {{"Data_Modif_Suspensao_IPI", "Data Alteração IPI"}, {"ID_Resp_Modif_Suspensao_IPI", "Responsável Alteração IPI"},
         {"Data_Modif_Isencao_ICMS", "Data Alteração ICMS Recebimento"}, {"ID_Resp_Modif_Isencao_ICMS", "Responsável Alteração ICMS Recebimento"},
         {"Data_Modif_Suspensao_ICMS_Benef", "Data Alteração ICMS Beneficiamento"},
         {"ID_Resp_Modif_Suspensao_ICMS_Benef", "Responsável Alteração ICMS Beneficiamento"},
         {"Data_Modif_Suspensao_ICMS_Fat", "Data Alteração ICMS Faturamento"},
         {"ID_Resp_Modif_Suspensao_ICMS_Fat", "Responsável Alteração ICMS Faturamento"}});
    // The last step, because opening the dataset can already set off the handlers above. The
    // placeholder select is replaced in FormShow.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"), Sentenca_Vazia);
}

// ---- State ----

void TfrmPG_Terceiro::Definir_Tipo_Terceiro_Padrao()
{
    // Chooses the type proposed on an insert and whether the user may pick another. A
    // representative who also has linked representatives gets 1, fixed. The user that CO_Parametro
    // names for the current company gets 4, fixed. Everyone else gets 2 and may change it. Types 1
    // and 4 also narrow the searches of this window.
    if (frmMain->ID_Representante_Atual > 0 && !frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        ID_Tipo_Terceiro_Padrao = 1;
        Editar_ID_Tipo_Terceiro = false;
        return;
    }
    const QString responsavel = Select_Generico_Valor_Geral(
        QStringLiteral("Select ID_Resp_Compra_Improdutiva  From CO_Parametro  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    // An empty answer becomes 0 in toLongLong, so a company without this parameter matches no user
    // with a positive number and falls in the general case.
    if (responsavel.trimmed().toLongLong() != frmMain->Entidade_Atual) {
        ID_Tipo_Terceiro_Padrao = 2;
        Editar_ID_Tipo_Terceiro = true;
    } else {
        ID_Tipo_Terceiro_Padrao = 4;
        Editar_ID_Tipo_Terceiro = false;
    }
}

bool TfrmPG_Terceiro::Terceiro_Atual() const
{
    return ID_Terceiro_Atual() != 0;
}

int TfrmPG_Terceiro::ID_Terceiro_Atual() const
{
    // Gives 0 for a closed dataset, for an empty one and for a row whose key is still null.
    // Callers take 0 as no third party, so a record without a key can't be handed to the toolbar
    // windows that test for it.
    if (!cdsPG_Terceiro.active() || cdsPG_Terceiro.isEmpty())
        return 0;
    const vx::Field *id = cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Terceiro"));
    return id->isNull() ? 0 : int(id->asInteger());
}

int TfrmPG_Terceiro::Tipo_Terceiro_Selecionado() const
{
    // 0 stands for no choice, which btnconfirmarClick refuses on an insert.
    return dblkpTipo_Terceiro->currentIndex() < 0 ? 0 : dblkpTipo_Terceiro->currentData().toInt();
}

// A credit analysis of the third party's CNPJ root waits for the current user. The
// behaviours 165 and 166 count in the current company, as every other right does.
bool TfrmPG_Terceiro::Verificar_Analise_Credito_Pendente_Usuario()
{
    // Called for each row Mostrar_Registro shows, to decide whether the credit button blinks.
    // Without a current third party nothing can be pending and no query is sent.
    if (!Terceiro_Atual())
        return false;
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // Writes the test of a right as a condition inside the query, so one count covers the analyses
    // and the user's rights together. The text it returns has no placeholders left, which matters
    // because it is inserted into the larger query below.
    auto comportamento = [&](int id) {
        return QStringLiteral("Exists (Select 1  From CA_Entidade_Comportamento  Where ID_Entidade = %1   and ID_Empresa = %2"
                              "   and ID_Comportamento = %3   and Acesso_Permitido = 'S')")
            .arg(usuario, empresa, QString::number(id));
    };
    // The status decides whom an analysis waits for: 1 for the user in ID_Resp_Inclusao, 3 for the
    // one in ID_Resp_Aprov_Gerencia, 2 and 4 for holders of rights 165 and 166, and 8 for the one
    // named in FI_Parametro. The search goes by the first 8 digits of the document, so an analysis
    // entered for one branch also shows on the others. arg fills every %2 with the same user.
    const QString sql =
        QStringLiteral("Select Count(*)  From PG_Terceiro_Credito  Where Raiz_do_CNPJ = %1"
                       "   and ((ID_Status_Terceiro_Credito = 1 and ID_Resp_Inclusao = %2)"
                       "     or (ID_Status_Terceiro_Credito = 3 and ID_Resp_Aprov_Gerencia = %2)"
                       "     or (ID_Status_Terceiro_Credito = 2 and %3)"
                       "     or (ID_Status_Terceiro_Credito = 4 and %4)"
                       "     or (ID_Status_Terceiro_Credito = 8 and Exists (Select 1  From FI_Parametro  Where ID_Resp_Aprov_Final_AC = %2)))")
            .arg(vx::sqlText(Campo(cdsPG_Terceiro, "CNPJ_CPF").left(8)), usuario, comportamento(165), comportamento(166));
    return Select_Generico_Valor_Geral(sql).trimmed().toLongLong() > 0;
}

void TfrmPG_Terceiro::Habilitar_Edicao_Terceiro(bool Habilitar)
{
    // After a refused save the record is still being edited, so a request to lock the form is
    // ignored while the flag is set. The next successful confirm clears it, and so does
    // btnCancelarClick, which must do so before it calls here.
    if (!Habilitar && Confirmacao_Falhou_)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{btnProcura_Municipio, btnProcura_Terceiro_Entrega, dbcbTipo_de_Pessoa,
                                                       dblkpID_Segmento_Mercado, dbcbEnviar_Informacao_Mat_Prontos})
        w->setEnabled(Habilitar);
    // The type needs both: a form open for editing and a user whom Definir_Tipo_Terceiro_Padrao
    // left free to choose.
    dblkpTipo_Terceiro->setEnabled(Habilitar && Editar_ID_Tipo_Terceiro);
    // These buttons go the other way: their windows work on a saved row, so they are off while one
    // is being edited.
    for (QWidget *w : std::initializer_list<QWidget *>{btnCredito, btnFiscal, btnEnderecoCobranca, btnEndereco_Entrega,
                                                       btnModif_Acresc_Peso, btnModif_Ficha_Tecnica})
        w->setEnabled(!Habilitar);
}

void TfrmPG_Terceiro::Mostrar_Historico()
{
    // Right 169 alone decides here. Incluir and Alterar hide the tab whatever the right says, so
    // this is called again after a confirm or a cancel to restore it.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsHistorico_Financeiro), frmMain->Verificar_Comportamento_Entidade(169, false));
}

void TfrmPG_Terceiro::Regra_Toolbar_Historico()
{
    // While a record is being edited the buttons keep the state they have. Otherwise Insert,
    // Delete and Change are off on the history page, because they act on the third party and not
    // on the history entry the user is looking at.
    if (Editando())
        return;
    const bool historico = pcPadrao->currentWidget() == tbsHistorico_Financeiro;
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar})
        b->setEnabled(!historico);
}

// ---- Showing a row ----

void TfrmPG_Terceiro::Reler_Registro()
{
    // Fetches the current row again and then the texts derived from it. An empty dataset has no
    // row to fetch, but its texts are still reset.
    if (!cdsPG_Terceiro.isEmpty())
        cdsPG_Terceiro.refreshRecord();
    Mostrar_Registro();
}

void TfrmPG_Terceiro::Mostrar_Registro()
{
    // Fills in what the dataset does not carry: place names, delivery third party, type, last
    // user, company name, the history page if it is in front, and the credit warning. Each call
    // sends several queries and runs on each scroll, so whatever is added here is paid for at
    // every row visited.
    if (!cdsPG_Terceiro.active())
        return;
    const bool vazio = cdsPG_Terceiro.isEmpty();
    // Reads a code as 0 when it is null or when there is no row, so the queries below always
    // receive a number.
    auto numero = [this, vazio](const char *nome) {
        const vx::Field *f = cdsPG_Terceiro.fieldByName(QString::fromLatin1(nome));
        return vazio || f->isNull() ? qint64(0) : f->asInteger();
    };
    // The inner joins follow the same three-part key as the row. Codes that match no municipality
    // bring no line at all, so the three names appear together or not at all.
    const Vetor_Dinamico_Padrao local = Select_Generico_Linha_Geral(
        QStringLiteral("Select M.Nome_Municipio, E.Nome_Estado, P.Nome_Pais  From PG_Municipio M"
                       "  Inner Join PG_Estado E On E.ID_Pais = M.ID_Pais and E.Codigo_Estado = M.Codigo_Estado"
                       "  Inner Join PG_Pais P On P.ID_Pais = M.ID_Pais"
                       "  Where M.ID_Pais = %1   and M.Codigo_Estado = %2   and M.ID_Municipio = %3")
            .arg(vx::sqlNumber(numero("ID_Pais")), vx::sqlNumber(numero("Codigo_Estado")), vx::sqlNumber(numero("ID_Municipio"))));
    edtNome_Municipio->setText(local.value(0).trimmed());
    edtNome_Estado->setText(local.value(1).trimmed());
    edtNome_Pais->setText(local.value(2).trimmed());

    // Two unrelated values in one query. They are separate subqueries, so a missing delivery third
    // party does not hide the type. Min picks one type when there are several: with 2 and 4 on
    // record, the combo shows 2.
    const Vetor_Dinamico_Padrao entrega = Select_Generico_Linha_Geral(
        QStringLiteral("Select (Select E.Razao_Social  From PG_Terceiro E  Where E.ID_Terceiro = %1   and E.ID_Empresa = %2),"
                       "       (Select Min(T.ID_Tipo_Terceiro)  From PG_Terceiro_Tipo T  Where T.ID_Terceiro = %3)")
            .arg(vx::sqlNumber(numero("ID_Terceiro_Entrega")), vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(numero("ID_Terceiro"))));
    edtTerceiro_Entrega->setText(entrega.value(0).trimmed());
    // On an insert the combo holds the user's choice and no type is stored yet, so setting it from
    // the query would wipe that choice. At other times a number not in the list makes findData
    // return -1, which blanks the combo.
    if (cdsPG_Terceiro.state() != vx::DataSetState::Insert)
        dblkpTipo_Terceiro->setCurrentIndex(dblkpTipo_Terceiro->findData(entrega.value(1).trimmed().toInt()));

    edtResp_Ultima_Modificacao->setText(
        Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ")
                                    + vx::sqlNumber(numero("ID_Resp_Ultima_Modificacao")))
            .trimmed());
    if (!vazio)
        lblEmpresa->setText(QStringLiteral("Empresa: ")
                            + Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                                          + vx::sqlNumber(numero("ID_Empresa")))
                                  .trimmed());

    // The history belongs to the row, so moving to another third party while its page is in front
    // has to reload it.
    if (pcPadrao->currentWidget() == tbsHistorico_Financeiro)
        Carregar_Historico_Financeiro();

    if (Verificar_Analise_Credito_Pendente_Usuario()) {
        tmPisca_Botao.start();
    } else {
        tmPisca_Botao.stop();
        // The timer may have stopped in its blue half, so the phase and the colour are put back as
        // well.
        Azul_ = false;
        pnBtnAnalise_de_Credito->setPalette(QPalette());
    }
}

void TfrmPG_Terceiro::tmPisca_BotaoTimer()
{
    // Azul_ keeps the phase between ticks: blue on one, the default button colour on the next.
    Azul_ = !Azul_;
    QPalette cor = pnBtnAnalise_de_Credito->palette();
    cor.setColor(QPalette::Window, Azul_ ? QColor(Qt::blue) : QPalette().color(QPalette::Button));
    pnBtnAnalise_de_Credito->setPalette(cor);
}

void TfrmPG_Terceiro::Ds_padraoDataChange(vx::Field *Field)
{
    TfrmPadraoCadastro::Ds_padraoDataChange(Field);
    if (!cdsPG_Terceiro.active())
        return;
    // Caption and mask come from the same answer, so they always agree with the person type of the
    // row shown.
    const Documento_Pessoa doc = Documento_do_Tipo_de_Pessoa(Campo(cdsPG_Terceiro, "Tipo_de_Pessoa"));
    lblCNPJ_CPF->setText(doc.Rotulo);
    // Data changes arrive for many fields, so the mask is set again only when the person type
    // calls for a different one.
    if (dbedtCNPJ_CPF->editMask() != doc.Mascara)
        dbedtCNPJ_CPF->setEditMask(doc.Mascara);
}

// ---- Activation and filter ----

void TfrmPG_Terceiro::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // A caller can leave a ready select in this property before the window is shown. It is used
    // only on the first show, and only if it is not empty.
    if (const QVariant v = vx::takeProperty(this, "Sentenca_SQL_Atual"); v.isValid() && !v.toString().isEmpty() && !Tela_Ja_Ativa)
        Sentenca_SQL_Atual = v.toString();
    // A later show runs the current select again, and a first show does the same when a select was
    // supplied. Only a first show without one opens the filter window.
    if (Tela_Ja_Ativa || Sentenca_SQL_Atual != Sentenca_Vazia) {
        Reabrir_Tabela(cdsPG_Terceiro, Sentenca_SQL_Atual);
        Mostrar_Registro();
    } else {
        btnFiltrarClick();
    }
    // These rights are asked for again at each show, unlike those the constructor keeps in
    // members.
    const bool fiscal = frmMain->Verificar_Comportamento_Entidade(4, false);
    btnAtribuir_Origem_Compra->setVisible(fiscal);
    btnAtribuir_Destino_Venda->setVisible(fiscal);
    btnPG_Terceiro_Banco_Bordero->setVisible(frmMain->Verificar_Comportamento_Entidade(176, false));
    // Set at the end, since the tests above still need to know whether this is the first show.
    Tela_Ja_Ativa = true;
}

void TfrmPG_Terceiro::btnFiltrarClick()
{
    TfrmProcura_Terceiro filtro(this);
    // Users whose type is fixed at 1 or 4 search only that type; for the default 2 the filter gets
    // no restriction from here.
    if (ID_Tipo_Terceiro_Padrao == 1 || ID_Tipo_Terceiro_Padrao == 4)
        filtro.Vetor_ID_Tipo_Terceiro = {ID_Tipo_Terceiro_Padrao};
    vx::showModal(filtro);
    // Leaving the filter window without a select keeps the previous one, and the list is reopened
    // with it.
    if (!filtro.Sentenca_SQL.isEmpty())
        Sentenca_SQL_Atual = filtro.Sentenca_SQL;
    Reabrir_Tabela(cdsPG_Terceiro, Sentenca_SQL_Atual);
    Mostrar_Registro();
}

void TfrmPG_Terceiro::Reabrir_Terceiros(bool Novo_Registro)
{
    // The key is read before the table is reopened, because the reopening loses the current row.
    // Both parts are needed, as the row is searched by company and code together.
    const int empresa = cdsPG_Terceiro.isEmpty() ? 0 : int(cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
    const int terceiro = ID_Terceiro_Atual();
    Reabrir_Tabela(cdsPG_Terceiro, Sentenca_SQL_Atual);
    // After an insert the cursor goes to the last row; after a change it goes back to the row that
    // was saved.
    if (Novo_Registro)
        cdsPG_Terceiro.last();
    else
        cdsPG_Terceiro.locate(QStringLiteral("ID_Empresa;ID_Terceiro"), {vx::Value(empresa), vx::Value(terceiro)});
    Mostrar_Registro();
}

// ---- Insert, edit, delete ----

void TfrmPG_Terceiro::btnIncluirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(8, true))
        return;
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Edicao_Terceiro(true);
    // The document can be typed only on an insert. btnAlterarClick does not enable it, so the
    // CNPJ/CPF of a saved third party stays as it is.
    dbedtCNPJ_CPF->setEnabled(true);
    dbedtNome_Fantasia->setFocus();
    // Keeps the user on the register while the record is open. Mostrar_Historico brings the tab
    // back after a confirm or a cancel.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsHistorico_Financeiro), false);
    // Set by hand, because Mostrar_Registro leaves this combo alone during an insert.
    dblkpTipo_Terceiro->setCurrentIndex(dblkpTipo_Terceiro->findData(ID_Tipo_Terceiro_Padrao));
    // These boxes are not bound to the dataset and could still show the names of the row viewed
    // before.
    edtNome_Municipio->clear();
    edtNome_Estado->clear();
    edtNome_Pais->clear();
    edtTerceiro_Entrega->clear();
}

void TfrmPG_Terceiro::btnAlterarClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(6, true))
        return;
    TfrmPadraoCadastro::btnAlterarClick();
    // If the base handler did not reach edit, the controls stay locked and the history tab stays
    // where it is.
    if (!Editando())
        return;
    // For a user free to choose the type this call also opens the type combo, so the line that
    // closes it has to come after.
    Habilitar_Edicao_Terceiro(true);
    // The type is chosen at insert only; later it changes through the relationship window.
    dblkpTipo_Terceiro->setEnabled(false);
    // The only place that can open this combo; confirm and cancel close it again.
    dbcbCliente_de_Programacao->setEnabled(frmMain->Verificar_Comportamento_Entidade(108, false));
    dbedtNome_Fantasia->setFocus();
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsHistorico_Financeiro), false);
}

void TfrmPG_Terceiro::btnExcluirClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(7, true))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
    // After a deletion another row is current, or none, so the derived texts must be read again.
    Mostrar_Registro();
}

// ---- Confirm and cancel ----

bool TfrmPG_Terceiro::Validar_EMail(vx::DBEdit *Edit)
{
    // An empty box is accepted. Otherwise the list is closed with a semicolon and written back to
    // the field before it is checked, so x;y is saved as x;y; and the validation receives that
    // same text. Writing the field needs a record in edit, which btnconfirmarClick tests first. On
    // a refusal the cursor goes to the box and false stops the confirm.
    QString lista = Edit->text().trimmed();
    if (lista.isEmpty())
        return true;
    if (!lista.endsWith(QLatin1Char(';'))) {
        lista += QLatin1Char(';');
        Edit->field()->setAsString(lista);
    }
    if (Validar_Lista_EMail(lista))
        return true;
    vx::information(QStringLiteral("Endereço de E-Mail inválido. Verifique"));
    Edit->setFocus();
    return false;
}

void TfrmPG_Terceiro::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Cleared first because it may still hold the result of an earlier save, and a return from one
    // of the checks below must not look like a success.
    Atualizacao_OK = false;
    // Has to come before the checks, since most of them read the fields of the dataset and not the
    // boxes on the screen.
    if (!Gravar_Controle_Atual())
        return;
    // Kept now because the save takes the dataset out of insert, while the steps after it still
    // need to know what was done.
    const bool inclusao = cdsPG_Terceiro.state() == vx::DataSetState::Insert;
    if (!Validar_EMail(dbedtEMail) || !Validar_EMail(dbedtEMail_NFE))
        return;
    const QString documento = Campo(cdsPG_Terceiro, "CNPJ_CPF").trimmed();
    if (documento.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório Informar o CNPJ/CPF do Terceiro"));
        // On a change the box is disabled and can't take the focus, so only the message is shown.
        if (dbedtCNPJ_CPF->isEnabled()) {
            dbedtCNPJ_CPF->setFocus();
            dbedtCNPJ_CPF->selectAll();
        }
        return;
    }
    // The document is validated only when the country is 55; for other countries it just has to be
    // filled in. The label supplies the name for the message, so it says CNPJ or CPF to suit the
    // person type.
    if (cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Pais"))->asInteger() == 55 && !Validar_CPF_CNPJ(documento)) {
        vx::information(lblCNPJ_CPF->text() + QStringLiteral(" Inválido!"));
        if (dbedtCNPJ_CPF->isEnabled()) {
            dbedtCNPJ_CPF->setFocus();
            dbedtCNPJ_CPF->selectAll();
        }
        return;
    }
    const int tipo = Tipo_Terceiro_Selecionado();
    // Only an insert needs the type, because it is sent with the first follow-up command. A change
    // does not use the combo.
    if (inclusao && tipo <= 0) {
        vx::information(QStringLiteral("É obrigatório informar o Tipo de Cliente/Fornecedor!"));
        return;
    }
    if (Campo(cdsPG_Terceiro, "Telefone_Comercial").trimmed().isEmpty() || Campo(cdsPG_Terceiro, "DDD_Comercial").trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório Informar o Telefone Comercial com DDD"));
        return;
    }
    if (Campo(cdsPG_Terceiro, "Bairro").trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório Informar o Bairro do Terceiro"));
        return;
    }
    // The stamp comes after the checks, so a confirm stopped by one of them leaves the last user
    // and date as they were.
    cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Resp_Ultima_Modificacao"))->setAsInteger(frmMain->Entidade_Atual);
    cdsPG_Terceiro.fieldByName(QStringLiteral("Data_Ultima_Modificacao"))->setAsDateTime(vx::now());

    TfrmPadraoCadastro::btnconfirmarClick();
    // Remembers a refused save, so that Habilitar_Edicao_Terceiro keeps the form open for the user
    // to correct the record.
    Confirmacao_Falhou_ = !Atualizacao_OK;
    if (Atualizacao_OK) {
        dbedtCNPJ_CPF->setEnabled(false);
        dbcbCliente_de_Programacao->setEnabled(false);
        // The apply leaves the key the server gave the new row in the record.
        const int terceiro = ID_Terceiro_Atual();
        // Follow-ups of a new third party. They need the key it got in the save, so they can't go
        // earlier, and they come before Reabrir_Terceiros because the name passed below is read
        // from the row while it is still current.
        if (inclusao) {
            Enviar(QStringLiteral("inserir_pg_terceiro_tipo"),
                   {{QStringLiteral("id_terceiro"), QString::number(terceiro)}, {QStringLiteral("id_tipo_terceiro"), QString::number(tipo)}});
            // Only type 1 gets a starting sales destination, number 1 in the current company; for
            // other types the command is not sent.
            if (tipo == 1)
                Enviar(QStringLiteral("inserir_pg_destino_venda_terceiro"), {{QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual)},
                                                                             {QStringLiteral("id_terceiro"), QString::number(terceiro)},
                                                                             {QStringLiteral("id_destino_venda"), QStringLiteral("1")}});
            // A user who is no representative gets the window to choose the representatives, but
            // only for type 1 and only with linked representatives or right 102. A user who is a
            // representative is linked to the new third party directly, without being asked and
            // whatever the type.
            if (frmMain->ID_Representante_Atual < 1) {
                if (tipo == 1
                    && (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
                        || frmMain->Verificar_Comportamento_Entidade(102, false)))
                    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Representante"), this, [&](QWidget &w) {
                        w.setProperty("ID_Terceiro", terceiro);
                        w.setProperty("Nome_Fantasia", Campo(cdsPG_Terceiro, "Nome_Fantasia"));
                        w.setProperty("Habilitacao_para_Alterar_Representantes", true);
                    });
            } else {
                Enviar(QStringLiteral("update_pg_terceiro_representante"),
                       {{QStringLiteral("id_terceiro"), QString::number(terceiro)},
                        {QStringLiteral("id_representante"), QString::number(frmMain->ID_Representante_Atual)},
                        {QStringLiteral("inserir"), QStringLiteral("-1")}});
            }
        }
        // Takes effect because Confirmacao_Falhou_ was set to false above; while it is true this
        // request is ignored.
        Habilitar_Edicao_Terceiro(false);
        Reabrir_Terceiros(inclusao);
        Mostrar_Mensagem_Aguarde();
        // The wait message has to come down on a failure too. The error is then passed on, so it
        // is not lost.
        try {
            Atualizar_Terceiro_nas_Outras_Filiais(terceiro, inclusao);
        } catch (...) {
            Esconder_Mensagem_Aguarde();
            throw;
        }
        Esconder_Mensagem_Aguarde();
    }
    // Runs after a success and after a refused save. In the second case the record is still in
    // edit, so the tab is hidden again by the test that follows.
    Mostrar_Historico();
    if (Editando())
        pcPadrao->setTabVisible(pcPadrao->indexOf(tbsHistorico_Financeiro), false);
}

void TfrmPG_Terceiro::Enviar(const QString &Comando, const QList<QPair<QString, QString>> &Elementos)
{
    // Sends one command to the server as an XML document: the root carries the command's name, and
    // each pair becomes an element in the order given. For inserir_pg_terceiro_tipo with key 25
    // and type 2, the root holds id_terceiro with 25 and id_tipo_terceiro with 2.
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    for (const auto &[nome, texto] : Elementos)
        Adicionar_Elemento_XML(comando, nome, texto);
    // The record is saved by then: a follow-up the server refuses is told, not passed over.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmPG_Terceiro::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Must come before the next line, which would ignore the request to lock the form while this
    // flag is set.
    Confirmacao_Falhou_ = false;
    Habilitar_Edicao_Terceiro(false);
    dbedtCNPJ_CPF->setEnabled(false);
    dbcbCliente_de_Programacao->setEnabled(false);
    Mostrar_Historico();
    // The searches write names straight into boxes that are not bound to the dataset, so undoing
    // the record does not restore them; they are looked up again.
    Mostrar_Registro();
}

// ---- Searches of the form ----

void TfrmPG_Terceiro::btnProcura_MunicipioClick()
{
    if (!Editando())
        return;
    TfrmProcura_Municipio procura(this);
    vx::showModal(procura);
    // Zero or less means that no municipality was chosen; codes and names then stay as they were.
    if (procura.ID_Municipio <= 0)
        return;
    // The three codes change together, since one alone would point to another place or to none.
    // The names come from the search's current row, which spares a new query.
    cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Pais"))->setAsInteger(procura.ID_Pais);
    cdsPG_Terceiro.fieldByName(QStringLiteral("Codigo_Estado"))->setAsInteger(procura.Codigo_Estado);
    cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Municipio"))->setAsInteger(procura.ID_Municipio);
    edtNome_Municipio->setText(Campo(procura.cdsPG_Municipio_Procura, "Nome_Municipio").trimmed());
    edtNome_Estado->setText(Campo(procura.cdsPG_Municipio_Procura, "Nome_Estado").trimmed());
    edtNome_Pais->setText(Campo(procura.cdsPG_Municipio_Procura, "Nome_Pais").trimmed());
    // The type is the next thing to fill in on an insert. On a change the combo is disabled, so
    // the focus is not moved there.
    if (dblkpTipo_Terceiro->isEnabled())
        dblkpTipo_Terceiro->setFocus();
}

void TfrmPG_Terceiro::btnProcura_Terceiro_EntregaClick()
{
    if (!Editando())
        return;
    TfrmProcura_Terceiro_Grid procura(this);
    if (ID_Tipo_Terceiro_Padrao == 1 || ID_Tipo_Terceiro_Padrao == 4)
        procura.Vetor_ID_Tipo_Terceiro = {ID_Tipo_Terceiro_Padrao};
    vx::showModal(procura);
    vx::Field *entrega = cdsPG_Terceiro.fieldByName(QStringLiteral("ID_Terceiro_Entrega"));
    // The box is read-only, so ending the search without a choice is how the user removes a
    // delivery third party. Code and name are cleared together.
    if (procura.ID_Terceiro_Selecionado > 0) {
        entrega->setAsInteger(procura.ID_Terceiro_Selecionado);
        edtTerceiro_Entrega->setText(procura.Razao_Social_Terceiro_Selecionado);
    } else {
        entrega->clear();
        edtTerceiro_Entrega->clear();
    }
}

// ---- Windows of the toolbar ----

bool TfrmPG_Terceiro::Abrir_Janela(const char *Classe, int Comportamento, const std::function<void(QWidget &)> &before)
{
    // Common path of most toolbar windows. It wants a current third party first and then, if
    // Comportamento is above 0, the right of that number. Classe must be a name known to the
    // window registry, and before receives the new window to set its properties. The result tells
    // the caller whether the window was opened, and so whether there is anything to refresh.
    if (!Terceiro_Atual()) {
        vx::information(QStringLiteral("Obrigatório selecionar um terceiro"));
        return false;
    }
    if (Comportamento > 0 && !frmMain->Verificar_Comportamento_Entidade(Comportamento, true))
        return false;
    vx::WindowRegistry::instance().open(QString::fromLatin1(Classe), this, before);
    return true;
}

void TfrmPG_Terceiro::btnImprimir_Etiqueta_EnderecamentoClick()
{
    if (frmMain->Verificar_Comportamento_Entidade(139, false)) {
        vx::information(QStringLiteral("Usuário atual não tem permissão para impressão de Etiqueta"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [this](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Terceiro_Enderecamento", ID_Terceiro_Atual());
    });
}

void TfrmPG_Terceiro::btnAnalise_de_CreditoClick()
{
    // Tested first, so a natural person gets this message and not the one about customers.
    // Analyses are searched by the root of a CNPJ, which a CPF does not have.
    if (cdsPG_Terceiro.active() && !cdsPG_Terceiro.isEmpty() && Campo(cdsPG_Terceiro, "Tipo_de_Pessoa") == QLatin1String("F")) {
        vx::information(QStringLiteral("Não é permitido realizar análise de crédito para Clientes pessoa física!!!"));
        return;
    }
    if (!Terceiro_Atual()) {
        vx::information(QStringLiteral("Obrigatório selecionar um terceiro"));
        return;
    }
    // Asks the table and not the combo, because the combo shows just one of the types a third
    // party may have.
    const QString clientes =
        Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From PG_Terceiro_Tipo  Where ID_Terceiro = %1   and ID_Tipo_Terceiro = 1")
                                        .arg(vx::sqlNumber(ID_Terceiro_Atual())));
    if (clientes.trimmed().toLongLong() <= 0) {
        vx::information(QStringLiteral("Somente é permitido realizar Análises de Crédito para Clientes!!!"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Analise_Credito"), this, [this](QWidget &w) {
        w.setProperty("ID_Terceiro", ID_Terceiro_Atual());
        w.setWindowTitle(QStringLiteral("Cadastro de Análise de Crédito Terceiro - ") + Campo(cdsPG_Terceiro, "Nome_Fantasia"));
    });
    // An analysis may have been entered or moved on in that window, so the test for pending ones
    // is repeated, and with it the blinking of the button.
    Mostrar_Registro();
}

// ---- Financial history page ----

void TfrmPG_Terceiro::Carregar_Historico_Financeiro()
{
    const int terceiro = ID_Terceiro_Atual();
    // The history is kept by CNPJ root, so the branches of one company share it: 12345678000199
    // and 12345678000270 both give 12345678. Without a third party the root is left empty.
    const QString raiz = terceiro > 0 ? Retornar_CNPJ_CPF_Terceiro(terceiro).left(8) : QString();
    // The left join keeps entries whose user is not found, with no name beside them. The newest
    // date comes first, and among entries of one day the highest code, so the latest is on top.
    Reabrir_Tabela(cdsPG_Terceiro_Historico_Financeiro,
                   QStringLiteral("Select H.*, E.Descricao_Entidade As Resp_Inclusao_ou_Alteracao"
                                  "  From PG_Terceiro_Historico_Financeiro H"
                                  "  Left Join CA_Entidade E On E.ID_Entidade = H.ID_Resp_Inclusao"
                                  "  Where H.Raiz_do_CNPJ = %1"
                                  "  Order By H.Data_do_Historico Desc, H.ID_Terceiro_Historico_Financ Desc")
                       .arg(vx::sqlText(raiz)));
    // The heading names come from the third party's row and not from the history, so they are
    // shown even when there are no entries yet.
    const bool linha = cdsPG_Terceiro.active() && !cdsPG_Terceiro.isEmpty();
    edtHistorico_Nome_Fantasia->setText(linha ? Campo(cdsPG_Terceiro, "Nome_Fantasia").trimmed() : QString());
    edtHistorico_Razao_Social->setText(linha ? Campo(cdsPG_Terceiro, "Razao_Social").trimmed() : QString());
}

void TfrmPG_Terceiro::Abrir_Historico_Financeiro(int Entrada)
{
    // Shared by the button, which passes 0, and the double-click, which passes the code of the
    // entry under the cursor. The window is modal, so the list is loaded again only after it
    // closes and shows what was changed there.
    if (ID_Terceiro_Atual() < 1)
        return;
    TfrmPG_Terceiro_Historico_Financeiro janela(this);
    janela.ID_Terceiro_Atual = ID_Terceiro_Atual();
    janela.ID_Terceiro_Historico_Financeiro = Entrada;
    vx::showModal(janela);
    Carregar_Historico_Financeiro();
}

void TfrmPG_Terceiro::btnIncluir_Editar_HistoricoClick()
{
    Abrir_Historico_Financeiro(0);
}

void TfrmPG_Terceiro::dbgHistorico_FinanceiroDblClick()
{
    // An empty grid can be double-clicked too, but it has no entry code to pass on.
    if (cdsPG_Terceiro_Historico_Financeiro.isEmpty())
        return;
    Abrir_Historico_Financeiro(int(cdsPG_Terceiro_Historico_Financeiro.fieldByName(QStringLiteral("ID_Terceiro_Historico_Financ"))->asInteger()));
}

void TfrmPG_Terceiro::btnImprimir_HistoricoClick()
{
    if (!cdsPG_Terceiro_Historico_Financeiro.active() || cdsPG_Terceiro_Historico_Financeiro.isEmpty())
        return;
    TrptPG_Terceiro_Historico_Financeiro relatorio(this);
    // The report gets a cursor of its own over the rows already loaded, so running through them
    // does not move the selected line of the grid. It needs an open history, which the test above
    // makes sure of.
    relatorio.cdsHistorico.cloneCursor(cdsPG_Terceiro_Historico_Financeiro, false, true);
    relatorio.Visualizar();
}

void registerWindows_UfrmPG_Terceiro()
{
    // The text is the key by which the window registry creates this window, so callers must use
    // exactly this name.
    vx::registerWindow<TfrmPG_Terceiro>(QStringLiteral("TfrmPG_Terceiro"));
}
