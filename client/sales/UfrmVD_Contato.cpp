/*
 * Lets a user browse and edit customer contacts, see the quotations made from each one and move a
 * contact from status to status. FormShow chooses the SQL for the list, and each scroll then
 * refreshes the looked-up names and the quotation grid of the current row. Field edits are saved
 * through the base form, while status changes go to the server as an XML command, after which the
 * list is read again. Sentenca_SQL_Atual holds the list now shown and Sentenca_SQL_Padrao the one
 * to fall back on, so a handler that changes the list sets the former before reopening.
 */
#include "client/sales/UfrmVD_Contato.h"

#include "client/sales/Controles_Vendas.h"
#include "client/sales/Escopo_Representantes.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Builds the window in dependency order: fields first, because the controls are created from the
// field pointers, then the layout, then the dataset events, and the opening last. The query passed
// to Abrir_Cadastro asks for contact 0; FormShow replaces it with the real list.
TfrmVD_Contato::TfrmVD_Contato(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Contato"));
    setWindowTitle(QStringLiteral("Cadastro de Contatos Realizados"));
    Atalhos_Somente_Habilitados = true;

    auto form = Formulario(cdsVD_Contato);
    using vx::FieldType;
    // Pointers are kept just for the fields that get a data control below. The others, such as
    // ID_Representante and ID_Status_Contato, are read and written by name through Campo and
    // Inteiro.
    vx::Field *id = form.field({"ID_Contato", "Contato", FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Representante", "Representante", FieldType::Integer});
    form.field({"ID_Terceiro", "Cliente", FieldType::Integer});
    vx::Field *razao = form.field({"Razao_Social_do_Cliente", "Nome Cliente", FieldType::String, 60});
    vx::Field *municipio = form.field({"Municipio_do_Cliente", "Município", FieldType::String, 50});
    vx::Field *estado = form.field({"Estado_do_Cliente", "UF", FieldType::String, 3});
    vx::Field *telefone = form.field({"Telefone_do_Cliente", "Telefone", FieldType::String, 15});
    vx::Field *pessoa = form.field({"Contato_no_Cliente", "Contato", FieldType::String, 30});
    vx::Field *descricao = form.field({"Descricao_Geral_do_Contato", "Descrição Geral", FieldType::String, 500});
    vx::Field *inclusao = form.field({"Data_Inclusao", "Data Inclusão", FieldType::DateTime});
    form.field({"ID_Resp_Inclusao", "Resp. Inclusão", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Status_Contato", "Status", FieldType::Integer});
    // Read-only because the call-back date is not typed into the record: btnRetorno_FuturoClick
    // sends it to the server and the reread list brings it back.
    vx::Field *retorno = form.field({"Data_Para_Futuro_Retorno", "Data para Retorno Futuro", FieldType::DateTime, 0, vx::ReadOnly});

    auto topo = form.row();
    topo.edit(id, QStringLiteral("dbedtID_Contato"))->setFixedWidth(80);
    // This box is not bound to a field. The record holds an id, and Exibir_Dados_do_Contato writes
    // the matching name here; the status, customer and author boxes work the same way.
    edtRepresentante = Texto_Somente_Leitura(topo.layout(), QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 280);
    btnProcurar_Representante = Botao_Procura(topo.layout(), QStringLiteral("btnProcurar_Representante"), QStringLiteral("Procurar Representante"),
                                             [this] { btnProcurar_RepresentanteClick(); });
    // Starts disabled; Aplicar_Regra_Botao_Representante may enable it when an insert or edit
    // begins.
    btnProcurar_Representante->setEnabled(false);
    edtStatus = Texto_Somente_Leitura(topo.layout(), QStringLiteral("Status"), QStringLiteral("edtStatus"), 160);
    topo.stretch();

    const TDados_do_Cliente cliente = Grupo_Dados_do_Cliente(form, razao, municipio, estado, telefone, pessoa, [this] { btnProcura_ClienteClick(); });
    gbDados_do_Cliente = cliente.Grupo;
    edtCliente = cliente.edtCliente;
    btnProcura_Cliente = cliente.btnProcura_Cliente;
    dbedtRazao_Social_do_Cliente = cliente.Razao_Social;
    dbedtMunicipio_do_Cliente = cliente.Municipio;
    dbedtEstado_do_Cliente = cliente.Estado;
    dbedtTelefone_do_Cliente = cliente.Telefone;
    dbedtContato_no_Cliente = cliente.Contato;

    dbmDescricao_Geral_do_Contato = form.memo(descricao);
    // Enter saves the contact (the window's key); Tab is typed into the text.
    dbmDescricao_Geral_do_Contato->setTabChangesFocus(false);
    dbmDescricao_Geral_do_Contato->setFixedHeight(110);

    auto cotacoes = form.group(QStringLiteral("gbCotacoes"), QStringLiteral("Cotações"));
    dsVD_Analise_Cotacao.setDataSet(&cdsVD_Analise_Cotacao);
    // These names must match the columns returned by the query in Carregar_Cotacoes_do_Contato,
    // including the alias that query gives to its Case expression.
    vx::declareFields(cdsVD_Analise_Cotacao,
                      {{"ID_Cotacao_Venda", "Nº Cotação", FieldType::Integer},
                       {"Descricao_Material_Cotacao", "Descrição", FieldType::String, 60},
                       {"Quantidade_Cotacao_Item_CT", "Quantidade", FieldType::BCD, 18},
                       {"Valor_Unitario_Item_CT", "Valor Unitário", FieldType::BCD, 18},
                       {"Descr_Status_Cotacao_Venda", "Status", FieldType::String, 30}});
    cdsVD_Analise_Cotacao.fieldByName(QStringLiteral("Quantidade_Cotacao_Item_CT"))->setPrecision(18, 3);
    // The unit value keeps six decimals in the dataset while the grid mask below shows two, so
    // 1.234567 appears as 1.23. Quantities keep three and show three.
    cdsVD_Analise_Cotacao.fieldByName(QStringLiteral("Valor_Unitario_Item_CT"))->setPrecision(18, 6);
    dbgCotacoes = cotacoes.layout().add(QStringLiteral("dbgCotacoes"), new vx::DBGrid(&dsVD_Analise_Cotacao), QStringLiteral("Cotações"));
    dbgCotacoes->setReadOnly(true);
    dbgCotacoes->setColumns({
        {QStringLiteral("ID_Cotacao_Venda"), QStringLiteral("Nº Cotação")},
        {QStringLiteral("Descricao_Material_Cotacao"), QStringLiteral("Descrição")},
        {QStringLiteral("Quantidade_Cotacao_Item_CT"), QStringLiteral("Quantidade"), 0, true, {}, QStringLiteral("0.000")},
        {QStringLiteral("Valor_Unitario_Item_CT"), QStringLiteral("Valor Unitário"), 0, true, {}, QStringLiteral("0.00")},
        {QStringLiteral("Descr_Status_Cotacao_Venda"), QStringLiteral("Status")},
    });
    dbgCotacoes->setFixedHeight(120);
    dbgCotacoes->onDoubleClick = [this] { dbgCotacoesDblClick(); };

    auto acoes = form.row();
    btnContato_sem_Cotacao = acoes.layout().button(QStringLiteral("btnContato_sem_Cotacao"), QStringLiteral("Contato Não Gerou Cotação"),
                                                   [this] { btnContato_sem_CotacaoClick(); });
    btnRetorno_Futuro = acoes.layout().button(QStringLiteral("btnRetorno_Futuro"), QStringLiteral("Agendar Retorno Futuro"),
                                              [this] { btnRetorno_FuturoClick(); });
    btnRetornar_Contato = acoes.layout().button(QStringLiteral("btnRetornar_Contato"), QStringLiteral("Retornar Contato"),
                                                [this] { btnRetornar_ContatoClick(); });
    // Hidden until Exibir_Dados_do_Contato finds a scheduled call-back on the current row.
    btnRetornar_Contato->setVisible(false);
    acoes.stretch();

    auto rodape = form.row();
    edtResp_Inclusao = Texto_Somente_Leitura(rodape.layout(), QStringLiteral("Responsável"), QStringLiteral("edtResp_Inclusao"), 220);
    auto *dataInclusao = rodape.edit(inclusao, QStringLiteral("dbedtData_Inclusao"));
    dataInclusao->setReadOnly(true);
    dataInclusao->setFixedWidth(150);
    rodape.edit(retorno, QStringLiteral("dbedtData_Para_Futuro_Retorno"))->setFixedWidth(150);
    rodape.stretch();
    form.stretch();

    // The cast is unchecked: it relies on the base form giving Too_padrao a horizontal box layout,
    // and another layout type would make this undefined behaviour.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCadastro_de_Terceiros = bar.button(QStringLiteral("btnCadastro_de_Terceiros"), QStringLiteral("cliente"),
                                          QStringLiteral("Cadastro do Cliente"), [this] { btnCadastro_de_TerceirosClick(); });

    // The scroll handler writes to the text boxes and opens the quotation dataset, so the controls
    // must exist by now and the bind below must come before Abrir_Cadastro, which may already move
    // the record.
    cdsVD_Contato.onNewRecord = [this](vx::ClientDataSet &) { cdsVD_ContatoAfterInsert(); };
    cdsVD_Contato.afterScroll = [this](vx::ClientDataSet &) { cdsVD_ContatoAfterScroll(); };
    cdsVD_Analise_Cotacao.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Analise_Cotacao"));
    resize(980, 700);
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dsp_VD_Contato"), QStringLiteral("Select * From VD_Contato Where ID_Contato = 0"));
}

TfrmVD_Contato::~TfrmVD_Contato() = default;

// Callers use the result without checking it, so the name must be one of the fields declared in
// the constructor.
vx::Field *TfrmVD_Contato::Campo(const char *nome) const
{
    return cdsVD_Contato.fieldByName(QString::fromLatin1(nome));
}

// Gives 0 when the dataset is closed, has no row or holds null in the field, so callers can test
// "no id" with a plain comparison. The tests run from left to right, and the field is looked at
// only when there is a current row.
int TfrmVD_Contato::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    return !cdsVD_Contato.active() || cdsVD_Contato.isEmpty() || f->isNull() ? 0 : int(f->asInteger());
}

bool TfrmVD_Contato::Editando_Registro() const
{
    return Ds_padrao.state() == vx::DataSetState::Insert || Ds_padrao.state() == vx::DataSetState::Edit;
}

QString TfrmVD_Contato::Sentenca_Contatos_em_Aberto(int ID_Empresa)
{
    return QStringLiteral("Select A.* From VD_Contato A Where A.ID_Empresa = %1"
                          " and (A.ID_Status_Contato In (%2, %3) or (A.ID_Status_Contato = %4 and"
                          " (Select Count(*) From VD_Cotacao C Where C.ID_Contato = A.ID_Contato and C.ID_Status_Cotacao_Venda = 1) > 0))")
               .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(vx::domain::Status_Contato::Aberto), vx::sqlNumber(vx::domain::Status_Contato::Retorno_Agendado),
                    vx::sqlNumber(vx::domain::Status_Contato::Cotacao_Realizada));
}

// ---- Opening ----

void TfrmVD_Contato::FormShow()
{
    // Must come before the SQL is chosen, since ID_Contato_Atual decides between one contact and
    // the working list.
    vx::takeProperty(this, "ID_Contato_Atual", ID_Contato_Atual);
    TfrmPadraoCadastro::FormShow();
    // A negative value counts as no representative: -1 becomes 0, and btnconfirmarClick refuses a
    // contact whose representative is 0 or less.
    ID_Representante = qMax(0, frmMain->ID_Representante_Atual);
    QString sql;
    if (ID_Contato_Atual > 0) {
        sql = QStringLiteral("Select * From VD_Contato Where ID_Contato = ") + vx::sqlNumber(ID_Contato_Atual);
    } else {
        // A user with none of the three rights sees nobody's contacts (representative 0).
        sql = Sentenca_Contatos_em_Aberto(frmMain->Empresa_Atual) + Escopo_Representantes_Usuario().Condicao(QStringLiteral("A.ID_Representante"))
              + QStringLiteral(" Order By A.ID_Status_Contato, A.Data_Para_Futuro_Retorno, A.ID_Contato");
    }
    // Both start equal. Sentenca_SQL_Atual later changes with a filter or a new contact, while
    // Sentenca_SQL_Padrao keeps this list for the return from them.
    Sentenca_SQL_Padrao = sql;
    Sentenca_SQL_Atual = sql;
    Reabrir_Tabela(cdsVD_Contato, sql);
    cdsVD_Contato.first();
    // Called directly so that the names and the quotation grid are refreshed even if first() has
    // no row to move to.
    cdsVD_ContatoAfterScroll();
}

// ---- Record events ----

void TfrmVD_Contato::cdsVD_ContatoAfterInsert()
{
    // Takes the member, not the user's own representative, so it must hold the wanted value before
    // the insert starts. The status is not set here but in btnIncluirClick.
    Campo("ID_Representante")->setAsInteger(ID_Representante);
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
    Campo("Data_Inclusao")->setAsDateTime(vx::now());
}

void TfrmVD_Contato::cdsVD_ContatoAfterScroll()
{
    Exibir_Dados_do_Contato();
}

// Turns the ids of the current row into readable text; an id of 0 empties its box instead of
// asking for a name. It runs on each scroll and costs up to four lookups plus the quotation query
// per row, so anything added here slows down browsing.
void TfrmVD_Contato::Exibir_Dados_do_Contato()
{
    const int terceiro = Inteiro("ID_Terceiro");
    edtCliente->setText(terceiro > 0 ? Retornar_Razao_Social_Terceiro(terceiro) : QString());
    const int status = Inteiro("ID_Status_Contato");
    edtStatus->setText(status > 0 ? Retornar_Descricao_Status_Contato(status) : QString());
    const int representante = Inteiro("ID_Representante");
    edtRepresentante->setText(representante > 0 ? Retornar_Nome_Representante(representante) : QString());
    const int autor = Inteiro("ID_Resp_Inclusao");
    edtResp_Inclusao->setText(autor > 0 ? Retornar_Descricao_Entidade(autor) : QString());
    Carregar_Cotacoes_do_Contato();
    // Only a scheduled call-back is returned: a closed contact returned again would start one
    // more new contact each time.
    const bool agendado = cdsVD_Contato.active() && !cdsVD_Contato.isEmpty() && !Campo("Data_Para_Futuro_Retorno")->isNull();
    btnRetornar_Contato->setVisible(agendado && status == vx::domain::Status_Contato::Retorno_Agendado);
}

void TfrmVD_Contato::Carregar_Cotacoes_do_Contato()
{
    // The registered product's description wins when there is one; with ID_Produto 0 or null, or a
    // product not found, the description typed in the quotation is shown. The left joins keep a
    // quotation in the grid even when its product or status row is missing.
    const QString sql =
        QStringLiteral("Select A.ID_Cotacao_Venda,"
                       " Case When A.ID_Produto > 0 and P.Descricao_Produto Is Not Null Then P.Descricao_Produto"
                       " Else A.Descricao_Material_Cotacao End as Descricao_Material_Cotacao,"
                       " A.Quantidade_Cotacao_Item_CT, A.Valor_Unitario_Item_CT, S.Descr_Status_Cotacao_Venda"
                       " From VD_Cotacao A"
                       " Left Join CE_Produto P On P.ID_Produto = A.ID_Produto"
                       " Left Join VD_Status_Cotacao S On S.ID_Status_Cotacao_Venda = A.ID_Status_Cotacao_Venda"
                       " Where A.ID_Contato = %1 Order By A.ID_Cotacao_Venda")
            .arg(vx::sqlNumber(Inteiro("ID_Contato")));
    // Closed first so that the next open runs the new text. On a contact without an id yet, the
    // query asks for contact 0.
    cdsVD_Analise_Cotacao.close();
    cdsVD_Analise_Cotacao.setCommandText(sql);
    cdsVD_Analise_Cotacao.open();
}

QString TfrmVD_Contato::Retornar_Descricao_Status_Contato(int ID_Status_Contato)
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select Descricao_Status_Contato From VD_Status_Contato Where ID_Status_Contato = ")
                                     + vx::sqlNumber(ID_Status_Contato));
}

QString TfrmVD_Contato::Retornar_Nome_Representante(int ID)
{
    return Select_Generico_Valor_SVD(QStringLiteral("Select Nome_Razao_Representante From PG_Representante Where ID_Representante = ")
                                     + vx::sqlNumber(ID));
}

void TfrmVD_Contato::Reabrir_Contatos(bool Ir_Para_Ultimo)
{
    // The id is remembered before reopening because the reread loses the position. Null stands for
    // "there was no current row".
    const vx::Value atual = cdsVD_Contato.active() && !cdsVD_Contato.isEmpty() ? Campo("ID_Contato")->value() : vx::Value();
    Reabrir_Tabela(cdsVD_Contato, Sentenca_SQL_Atual);
    // The old contact may no longer match the list. With 10, 12 and 15 listed and 12 just closed,
    // the working list comes back as 10 and 15, the locate fails and the first row, 10, becomes
    // current.
    if (Ir_Para_Ultimo)
        cdsVD_Contato.last();
    else if (atual.isNull() || !cdsVD_Contato.locate(QStringLiteral("ID_Contato"), atual))
        cdsVD_Contato.first();
    cdsVD_ContatoAfterScroll();
}

void TfrmVD_Contato::Aplicar_Regra_Botao_Representante()
{
    // A user who is a representative works under that one and cannot choose another. A user with
    // linked representatives, or with the right to all of them, may choose. In the remaining case
    // neither branch runs and the button keeps its present state.
    if (frmMain->ID_Representante_Atual >= 1)
        btnProcurar_Representante->setEnabled(false);
    else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
             || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false))
        btnProcurar_Representante->setEnabled(true);
}

void TfrmVD_Contato::Habilitar_Texto_Cliente(bool Habilitar, bool Exceto_Contato)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dbedtRazao_Social_do_Cliente, dbedtMunicipio_do_Cliente, dbedtEstado_do_Cliente,
                                                       dbedtTelefone_do_Cliente})
        w->setEnabled(Habilitar);
    // With Exceto_Contato the person's box is left as it is, neither enabled nor disabled.
    if (!Exceto_Contato)
        dbedtContato_no_Cliente->setEnabled(Habilitar);
}

// ---- Toolbar ----

void TfrmVD_Contato::btnIncluirClick()
{
    // The base call starts the new record, so it must precede the field assignments below.
    TfrmPadraoCadastro::btnIncluirClick();
    Aplicar_Regra_Botao_Representante();
    // Undoes the lock that btnRetornar_ContatoClick puts on this group.
    gbDados_do_Cliente->setEnabled(true);
    btnProcura_Cliente->setEnabled(true);
    Habilitar_Texto_Cliente(true);
    Campo("ID_Status_Contato")->setAsInteger(vx::domain::Status_Contato::Aberto);
    Campo("ID_Resp_Inclusao")->setAsInteger(frmMain->Entidade_Atual);
    // Shown again because the status was assigned after the record was created, and its
    // description box does not follow the field by itself.
    Exibir_Dados_do_Contato();
    dbedtRazao_Social_do_Cliente->setFocus();
}

void TfrmVD_Contato::btnAlterarClick()
{
    if (!cdsVD_Contato.active() || cdsVD_Contato.isEmpty())
        return;
    // Contacts with a quotation made, a scheduled call-back or a closed status stop here, before
    // the base form enters edit mode.
    if (Inteiro("ID_Status_Contato") != vx::domain::Status_Contato::Aberto) {
        vx::information(QStringLiteral("Status que Impede Alteração!!!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    Aplicar_Regra_Botao_Representante();
    gbDados_do_Cliente->setEnabled(true);
    btnProcura_Cliente->setEnabled(true);
    // A typed customer can be retyped; a registered one, say ID_Terceiro 57, has its five text
    // boxes disabled and is changed through the customer search.
    Habilitar_Texto_Cliente(Inteiro("ID_Terceiro") <= 0);
    // The customer search receives this member, so it has to follow the representative of the
    // contact being edited.
    ID_Representante = Inteiro("ID_Representante");
    dbmDescricao_Geral_do_Contato->setFocus();
}

void TfrmVD_Contato::btnconfirmarClick()
{
    // Comes before the checks because they read the record's fields, not the boxes on screen.
    if (!Gravar_Controle_Atual())
        return;
    // Noted before the base save, since afterwards the dataset is no longer in the insert state
    // and the two cases could not be told apart.
    const bool inclusao = Ds_padrao.state() == vx::DataSetState::Insert;
    // A registered customer is enough by itself. A typed one needs both name and telephone, and
    // blanks do not count: name "Ana" with a telephone of spaces is refused.
    if (Inteiro("ID_Terceiro") <= 0
        && (Campo("Razao_Social_do_Cliente")->asString().trimmed().isEmpty() || Campo("Telefone_do_Cliente")->asString().trimmed().isEmpty())) {
        vx::information(QStringLiteral("Favor Informar as Informações do Terceiro/Cliente!!"));
        return;
    }
    if (Inteiro("ID_Representante") <= 0) {
        vx::information(QStringLiteral("Favor Informar o Representante!!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the list is not reread, which would discard what the user typed.
    if (!Atualizacao_OK)
        return;
    if (!inclusao) {
        Reabrir_Contatos(false);
        return;
    }
    // After an insert the list narrows to this representative and is ordered by contact id. As the
    // id is auto-incremented, the new contact is the last row, which is why Reabrir_Contatos is
    // told to go to the end. Changing this order would select the wrong contact.
    Sentenca_SQL_Atual = Sentenca_Contatos_em_Aberto(frmMain->Empresa_Atual) + QStringLiteral(" and A.ID_Representante = ")
                         + vx::sqlNumber(ID_Representante) + QStringLiteral(" Order By A.ID_Contato");
    Reabrir_Contatos(true);
}

void TfrmVD_Contato::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Reabrir_Contatos(false);
}

void TfrmVD_Contato::btnExcluirClick()
{
    // The base handler is not called, so the delete button does no more than show this message.
    vx::information(QStringLiteral("Não é possível Excluir um Contato!!!"));
}

void TfrmVD_Contato::btnFiltrarClick()
{
    QString sentenca;
    // The last argument reads the result from the search window. It fills a local captured by
    // reference, so it must have run by the time open() returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_VD_Contato"), this, {},
                                        [&](QWidget &procura) { sentenca = procura.property("Sentenca_SQL").toString(); });
    // An empty sentence brings back the list built by FormShow.
    Sentenca_SQL_Atual = sentenca.isEmpty() ? Sentenca_SQL_Padrao : sentenca;
    Reabrir_Contatos(false);
}

// ---- The contact's status ----

void TfrmVD_Contato::Enviar_Status_Contato(int Status, const QDateTime &Retorno)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_vd_status_contato"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_contato"), QString::number(Inteiro("ID_Contato")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_status_contato"), QString::number(Status));
    // The date is sent just with a scheduled call-back; for other statuses the Retorno parameter
    // is ignored and may be left at its invalid default.
    if (Status == vx::domain::Status_Contato::Retorno_Agendado)
        Adicionar_Elemento_XML(comando, QStringLiteral("data_para_futuro_retorno"), vx::dateTimeToStr(Retorno));
    // The list read afterwards shows what the server stored.
    Enviar_Comando_SVD(Texto_Comando_XML(comando));
}

void TfrmVD_Contato::btnContato_sem_CotacaoClick()
{
    // Inteiro gives 0 on an empty list, which is not the open status, so this test also covers
    // having no contact at all.
    if (Editando_Registro() || Inteiro("ID_Status_Contato") != vx::domain::Status_Contato::Aberto)
        return;
    if (!vx::confirm(QStringLiteral("Deseja Encerrar este Contato?")))
        return;
    Enviar_Status_Contato(vx::domain::Status_Contato::Encerrado);
    Reabrir_Contatos(false);
}

void TfrmVD_Contato::btnRetorno_FuturoClick()
{
    // An open contact can be scheduled, and one already scheduled can be given another date.
    const int status = Inteiro("ID_Status_Contato");
    // A contact being edited is saved or cancelled first: the list read afterwards would drop it.
    if (Editando_Registro() || status == vx::domain::Status_Contato::Cotacao_Realizada || status == vx::domain::Status_Contato::Encerrado || Inteiro("ID_Contato") < 1)
        return;
    if (!vx::confirm(QStringLiteral("Deseja realmente agendar uma Data Futura para retornar este contato?")))
        return;
    const std::optional<QString> texto =
        vx::inputBox(QStringLiteral("Data de Retorno"), QStringLiteral("Informe a Data para Retornar"), QStringLiteral("  /  /    "));
    // No value means the box was cancelled, so the handler ends without a message. Confirming the
    // untouched mask does give a value, "/  /" after trimming, which is refused below as no date.
    if (!texto)
        return;
    QDateTime retorno;
    try {
        retorno = vx::strToDateTime(texto->trimmed());
    } catch (const vx::ConvertError &) {
        retorno = QDateTime(); // a text that is no date is refused as a past one
    }
    // The comparison includes the time of day: at 10:00, a call-back for 09:00 of the same day is
    // refused.
    if (!retorno.isValid() || retorno < vx::now()) {
        vx::information(QStringLiteral("Data Inválida!!!"));
        return;
    }
    Enviar_Status_Contato(vx::domain::Status_Contato::Retorno_Agendado, retorno);
    // Drops a filter or the narrowed list left by an insert and starts again at the first row,
    // instead of staying on the contact as Reabrir_Contatos(false) would.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsVD_Contato, Sentenca_SQL_Atual);
    cdsVD_Contato.first();
    cdsVD_ContatoAfterScroll();
}

void TfrmVD_Contato::btnRetornar_ContatoClick()
{
    if (Editando_Registro() || Inteiro("ID_Status_Contato") != vx::domain::Status_Contato::Retorno_Agendado)
        return;
    if (!vx::confirm(QStringLiteral("Deseja retornar este contato?")))
        return;
    const int anterior = Inteiro("ID_Contato");
    Enviar_Status_Contato(vx::domain::Status_Contato::Encerrado);
    // The columns are read by position: 0 is the customer id, 1 to 5 the typed texts and 6 the
    // representative. IsNull turns a missing customer into 0, so the number conversion below gives
    // "none".
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(
        QStringLiteral("Select IsNull(ID_Terceiro, 0), Razao_Social_do_Cliente, Municipio_do_Cliente, Estado_do_Cliente,"
                       " Telefone_do_Cliente, Contato_no_Cliente, ID_Representante From VD_Contato Where ID_Contato = ")
        + vx::sqlNumber(anterior));
    // Guards the fixed positions used below, up to linha[6], when no row comes back.
    if (linha.size() < 7)
        return;
    // Must run before the copying: it creates the record and sets its defaults, and it also
    // enables the customer group and perhaps the representative button, which the end of this
    // method disables again.
    btnIncluirClick();
    const int terceiro = linha[0].trimmed().toInt();
    // Same order as columns 1 to 5 of the Select above, because the loop pairs textos[i] with
    // linha[i + 1]: the name is linha[1] and the contact person linha[5].
    const char *const textos[] = {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente",
                                  "Contato_no_Cliente"};
    if (terceiro > 0) {
        Campo("ID_Terceiro")->setAsInteger(terceiro);
        edtCliente->setText(Retornar_Razao_Social_Terceiro(terceiro));
        for (const char *c : textos)
            Campo(c)->clear();
    } else {
        for (int i = 0; i < 5; ++i)
            Campo(textos[i])->setAsString(linha[i + 1]);
        Campo("ID_Terceiro")->clear();
        edtCliente->clear();
    }
    // The member is set along with the field because btnconfirmarClick uses it to build the list
    // shown after the save.
    ID_Representante = linha[6].trimmed().toInt();
    Campo("ID_Representante")->setAsInteger(ID_Representante);
    edtRepresentante->setText(Retornar_Nome_Representante(ID_Representante));
    // The new contact keeps the customer and representative of the old one, so both choices are
    // locked and the user goes straight to the description.
    btnProcurar_Representante->setEnabled(false);
    gbDados_do_Cliente->setEnabled(false);
    dbmDescricao_Geral_do_Contato->setFocus();
}

// ---- Choices ----

void TfrmVD_Contato::btnProcura_ClienteClick()
{
    if (!Editando_Registro())
        return;
    QString razao;
    const int escolhido = Procurar_Cliente_do_Contato(this, ID_Representante, razao);
    // Coming back without a choice means no registered customer: the id is cleared and the text
    // boxes open for typing.
    if (escolhido < 1) {
        Campo("ID_Terceiro")->clear();
        edtCliente->clear();
        Habilitar_Texto_Cliente(true);
        return;
    }
    Campo("ID_Terceiro")->setAsInteger(escolhido);
    edtCliente->setText(razao);
    // A record holds either a registered customer or typed data, so the typed texts are emptied
    // once an id is set.
    for (const char *c : {"Razao_Social_do_Cliente", "Municipio_do_Cliente", "Estado_do_Cliente", "Telefone_do_Cliente", "Contato_no_Cliente"})
        Campo(c)->clear();
    // The person's box is left out, so whoever was spoken to at a registered customer can still be
    // typed.
    Habilitar_Texto_Cliente(false, true);
}

void TfrmVD_Contato::btnProcurar_RepresentanteClick()
{
    if (!Editando_Registro())
        return;
    int escolhido = 0;
    QString nome;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [&](QWidget &procura) {
        escolhido = procura.property("Representante_Selecionado").toInt();
        nome = procura.property("Descricao_Representante_Selecionado").toString();
    });
    ID_Representante = escolhido;
    // Choosing the same representative keeps the customer. Returning with no choice gives 0: on a
    // contact of representative 4 this differs, so the representative becomes 0, the customer is
    // cleared and the save is refused until one is chosen.
    if (escolhido == Inteiro("ID_Representante"))
        return;
    Campo("ID_Representante")->setAsInteger(escolhido);
    edtRepresentante->setText(nome);
    // The customer is one the representative serves.
    Campo("ID_Terceiro")->clear();
    edtCliente->clear();
    Habilitar_Texto_Cliente(true);
}

void TfrmVD_Contato::btnCadastro_de_TerceirosClick()
{
    const int terceiro = Inteiro("ID_Terceiro");
    if (terceiro <= 0)
        return;
    // Here the third argument prepares the window by handing over its SQL, whereas the searches
    // leave it empty and read a result through the fourth.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [terceiro](QWidget &cadastro) {
        cadastro.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select * From PG_Terceiro Where ID_Terceiro = ") + vx::sqlNumber(terceiro));
    });
}

void TfrmVD_Contato::dbgCotacoesDblClick()
{
    const int status = Inteiro("ID_Status_Contato");
    // Leaves open contacts and those that already have a quotation. A record being edited is
    // excluded because the reread at the end would drop its changes.
    if (Editando_Registro() || Inteiro("ID_Contato") < 1 || status == vx::domain::Status_Contato::Retorno_Agendado || status == vx::domain::Status_Contato::Encerrado)
        return;
    // An empty grid gives 0, so the quotation window opens for the contact with no existing
    // quotation selected.
    const int cotacao = cdsVD_Analise_Cotacao.active() && !cdsVD_Analise_Cotacao.isEmpty()
                            ? int(cdsVD_Analise_Cotacao.fieldByName(QStringLiteral("ID_Cotacao_Venda"))->asInteger())
                            : 0;
    const int contato = Inteiro("ID_Contato");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Contato", contato);
        janela.setProperty("ID_Cotacao_Atual", cotacao);
    });
    // The quotation window may have changed the quotations or the contact, so the list is read
    // again and the same contact is sought.
    Reabrir_Contatos(false);
}

void registerWindows_UfrmVD_Contato()
{
    // Windows are opened by this text through the registry, so it must stay equal to the name
    // openers use.
    vx::registerWindow<TfrmVD_Contato>(QStringLiteral("TfrmVD_Contato"));
}
