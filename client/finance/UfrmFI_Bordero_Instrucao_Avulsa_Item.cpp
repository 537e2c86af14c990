/*
 * Lists the titles that can join a loose-instruction batch and sends the server one title with one
 * instruction at a time. btnFiltrarClick checks the typed filters, has Sentenca_dos_Titulos build
 * the select and opens cdsFI_Titulo, which feeds the grid. From the grid's menu,
 * Atribuir_Instrucao_BancariaClick finds the account's bank, lets the user pick an instruction in
 * a second dialog, sends the command and filters again. The batch, species, company and account
 * ids must be in place before that, since the selects and the command are built from them.
 */
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Item.h"

#include "client/finance/Listas_de_Consulta.h"
#include "client/finance/Numero_Titulo.h"
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

TfrmFI_Bordero_Instrucao_Avulsa_Item::TfrmFI_Bordero_Instrucao_Avulsa_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Item"));
    setWindowTitle(QStringLiteral("Item Bordero Remessa Avulsa"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 560);
    dsFI_Titulo.setDataSet(&cdsFI_Titulo);

    vx::FormBuilder form(this);
    Linha_Terceiro_e_Numero(form, [this] { btnBuscar_TerceiroClick(); }).stretch();
    // The number field is created by Linha_Terceiro_e_Numero, so its exit handler can only be
    // attached after that call.
    vx::onExit(edtNumero_Titulo, [this] { edtNumero_TituloExit(); });
    Linha_Vencimento_e_Emissao(form);
    auto l3 = Linha_Pais_Estado_Municipio(form);
    l3.stretch();
    btnFiltrar = l3.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });

    gridTitulos = form.add(QStringLiteral("gridTitulos"), new vx::DBGrid(&dsFI_Titulo), QStringLiteral("Títulos"));
    gridTitulos->setReadOnly(true);
    pmTitulos = vx::named(new QMenu(this), QStringLiteral("pmTitulos"));
    Atribuir_Instrucao_Bancaria = pmTitulos->addAction(QStringLiteral("&Atribuir Instrução Bancária"));
    Atribuir_Instrucao_Bancaria->setObjectName(QStringLiteral("Atribuir_Instrucao_Bancaria"));
    QObject::connect(Atribuir_Instrucao_Bancaria, &QAction::triggered, this, [this] { vx::guarded([this] { Atribuir_Instrucao_BancariaClick(); }); });
    gridTitulos->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the coordinates of the grid's viewport, hence the mapping through
    // viewport() and not through the grid itself.
    QObject::connect(gridTitulos, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { pmTitulos->popup(gridTitulos->viewport()->mapToGlobal(p)); });
}

void TfrmFI_Bordero_Instrucao_Avulsa_Item::showEvent(QShowEvent *event)
{
    // The ids are taken before the base class handles the event, so they are set by the time the
    // user can filter.
    vx::takeProperty(this, "ID_Bordero_Instrucao_Avulsa", ID_Bordero_Instrucao_Avulsa);
    vx::takeProperty(this, "ID_Especie_Titulo", ID_Especie_Titulo);
    vx::takeProperty(this, "ID_Empresa", ID_Empresa);
    vx::takeProperty(this, "ID_Conta", ID_Conta);
    QDialog::showEvent(event);
}

void TfrmFI_Bordero_Instrucao_Avulsa_Item::btnBuscar_TerceiroClick()
{
    QString razao;
    // The field only displays the name; what btnFiltrarClick passes on as the filter is the value
    // kept in CNPJ_CPF_do_Terceiro_Selecionado.
    CNPJ_CPF_do_Terceiro_Selecionado = Escolher_Terceiro_do_Filtro(this, razao);
    edtTerceiro->setText(razao);
}

void TfrmFI_Bordero_Instrucao_Avulsa_Item::edtNumero_TituloExit()
{
    Completar_Digitos_do_Campo(edtNumero_Titulo, 8, QStringLiteral("Número do Título somente pode ser numérico"));
}

int TfrmFI_Bordero_Instrucao_Avulsa_Item::Retornar_Grupo_da_Conta() const
{
    if (ID_Empresa <= 0 || ID_Conta <= 0)
        return 0;
    // An answer that is empty or not a number becomes 0, the same result as for missing ids.
    return Select_Generico_Valor_SFI(QStringLiteral("Select ID_Conta_Grupo From FI_Conta Where ID_Empresa = %1 and ID_Conta = %2")
                                         .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Conta)))
        .trimmed()
        .toInt();
}

QString TfrmFI_Bordero_Instrucao_Avulsa_Item::Sentenca_dos_Titulos(const Filtros_do_Bordero &f) const
{
    const QString empresa = vx::sqlNumber(ID_Empresa);
    // All conditions are joined by And, so each one can only narrow the list. Titles may belong to
    // any company of the batch company's group, while the account must be the batch company's own.
    // The Not Exists on the batch's items takes a title off the list once it has been assigned.
    // Each condition has its values filled in before the join, and the select takes the joined
    // text in a single last arg, so a % inside a like pattern is not mistaken for a placeholder.
    QStringList onde{
        QStringLiteral("A.ID_Empresa In (Select G.ID_Empresa From PG_Empresa G Where G.ID_Empresa_Grupo = (Select H.ID_Empresa_Grupo From PG_Empresa H"
                       " Where H.ID_Empresa = %1))")
            .arg(empresa),
        // The title sits on the batch's bank account.
        QStringLiteral("A.ID_Empresa_Conta = %1 And A.ID_Conta = %2 And D.ID_Conta_Grupo = %3")
            .arg(empresa, vx::sqlNumber(ID_Conta), vx::sqlNumber(Retornar_Grupo_da_Conta())),
        QStringLiteral("A.ID_Especie_Titulo = %1").arg(vx::sqlNumber(ID_Especie_Titulo)),
        QStringLiteral("A.ID_Status_Titulo = 1 And A.ID_Troca Is Null And IsNull(A.Nao_Transferir_para_Banco, 'N') <> 'S'"),
        QStringLiteral("Exists (Select 1 From FI_Bordero_Item X, FI_Bordero Y Where X.ID_Titulo = A.ID_Titulo And Y.ID_Bordero = X.ID_Bordero"
                       " And Y.ID_Status_Bordero = 2)"),
        QStringLiteral("Not Exists (Select 1 From FI_Bordero_Instrucao_Avulsa_Item Z Where Z.ID_Bordero_Instrucao_Avulsa = %1"
                       " And Z.ID_Titulo = A.ID_Titulo)")
            .arg(vx::sqlNumber(ID_Bordero_Instrucao_Avulsa)),
        QStringLiteral("A.Juros_Valor = 0 And A.Multa_Valor = 0 And RTrim(A.Numero_Bancario) <> ''"),
    };
    // The alias passed here must stay the one the select gives to PG_Terceiro, the third party of
    // collection or, when the title has none, its own third party.
    onde << Condicoes_dos_Filtros(f, QStringLiteral("C"));
    // The municipality is matched by name on alias F, which exists only through the PG_Municipio
    // join below.
    if (!f.Municipio.trimmed().isEmpty())
        onde << QStringLiteral("F.Nome_Municipio like %1").arg(vx::padraoLike(f.Municipio.trimmed()));
    // C is the collection third party; F its own municipality, so a third party without one
    // lists none of its titles.
    return QStringLiteral("Select A.ID_Titulo, A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo As Numero_Titulo, A.Data_Emissao, A.Data_Vencimento,"
                          " C.Nome_Fantasia, A.Titulo_Saldo, E.Nome_Fantasia_Empresa, C.Titulos_Permanecem_em_Carteira, F.Nome_Municipio"
                          " From FI_Titulo A Inner Join PG_Terceiro C On C.ID_Terceiro = IsNull(A.ID_Terceiro_Cobranca, A.ID_Terceiro)"
                          " Inner Join FI_Conta D On D.ID_Empresa = A.ID_Empresa_Conta And D.ID_Conta = A.ID_Conta"
                          " Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                          " Inner Join PG_Municipio F On F.ID_Pais = C.ID_Pais And F.Codigo_Estado = C.Codigo_Estado And F.ID_Municipio = C.ID_Municipio"
                          " Where %1")
        .arg(onde.join(QStringLiteral(" And ")));
}

void TfrmFI_Bordero_Instrucao_Avulsa_Item::btnFiltrarClick()
{
    const Filtros_do_Bordero f = Filtros_Digitados(CNPJ_CPF_do_Terceiro_Selecionado);
    // The same municipality name can occur in more than one state, so country and state are
    // demanded first.
    if (!f.Municipio.isEmpty() && (f.ID_Pais <= 0 || f.Codigo_Estado <= 0)) {
        vx::information(QStringLiteral("Não é possível efetuar um filtro por Município sem antes selecionar obrigatóriamente o País e o Estado!"));
        return;
    }
    // A country alone is not accepted as a criterion. The municipality needs no test of its own,
    // since the check above lets it through only with a state. With just a country chosen the
    // message appears; adding a state code of 5 makes the last test false and the search runs.
    if (f.Numero_Titulo.isEmpty() && f.CNPJ_CPF_do_Terceiro.isEmpty() && !f.Vencimento_Inicial.isValid() && !f.Vencimento_Final.isValid()
        && !f.Emissao_Inicial.isValid() && !f.Emissao_Final.isValid() && f.Codigo_Estado <= 0) {
        vx::information(QStringLiteral("Obrigatório Informar Algum Critério de Seleção"));
        return;
    }
    Abrir_Titulos(cdsFI_Titulo, Sentenca_dos_Titulos(f));
    gridTitulos->setColumns({{.fieldName = QStringLiteral("Numero_Titulo"), .title = QStringLiteral("Título")},
                             {.fieldName = QStringLiteral("Data_Emissao"), .title = QStringLiteral("Emissão")},
                             {.fieldName = QStringLiteral("Data_Vencimento"), .title = QStringLiteral("Vencimento")},
                             {.fieldName = QStringLiteral("Nome_Fantasia"), .title = QStringLiteral("Terceiro")},
                             {.fieldName = QStringLiteral("Titulo_Saldo"), .title = QStringLiteral("Saldo")},
                             {.fieldName = QStringLiteral("Nome_Fantasia_Empresa"), .title = QStringLiteral("Empresa")}});
}

void TfrmFI_Bordero_Instrucao_Avulsa_Item::Atribuir_Instrucao_BancariaClick()
{
    // Without an open list that has rows there is no current title to assign to.
    if (!cdsFI_Titulo.active() || cdsFI_Titulo.isEmpty())
        return;
    // Read before the dialog opens, so the command names the title that was current when the menu
    // item was chosen.
    const qint64 titulo = cdsFI_Titulo.fieldByName(QStringLiteral("ID_Titulo"))->asInteger();
    TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao instrucao(this);
    // The bank is not an input of this window: it is looked up from the batch's account, and
    // decides which instructions are offered.
    instrucao.ID_Banco_Selecionado =
        Select_Generico_Valor_SFI(QStringLiteral("Select Numero_Registro_Banco From FI_Conta Where ID_Empresa = %1 and ID_Conta = %2")
                                      .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(ID_Conta)))
            .trimmed()
            .toLongLong();
    // Counted before showing, so the user gets a reason instead of an empty combo.
    if (TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::Quantidade_Instrucoes_Avulsas(instrucao.ID_Banco_Selecionado) <= 0) {
        vx::information(QStringLiteral("Não Existem Instruções Avulsas Cadastradas para o Banco Selecionado, Verifique!"));
        return;
    }
    vx::showModal(instrucao);
    // The id is still 0 when the user answered No or closed the dialog without choosing; nothing
    // is sent then.
    if (instrucao.ID_Instrucao_Bancaria_Selecionada > 0) {
        const Resposta_Comando resposta = Executar_Comando(
            Enviar_Comando_SFI, QStringLiteral("<atribuir_instrucao_avulsa_bordero>") + Elemento_Comando("id_bordero_instrucao_avulsa", ID_Bordero_Instrucao_Avulsa)
                                    + Elemento_Comando("id_empresa", ID_Empresa) + Elemento_Comando("id_titulo", titulo)
                                    + Elemento_Comando("id_instrucao_bancaria", instrucao.ID_Instrucao_Bancaria_Selecionada)
                                    + QStringLiteral("</atribuir_instrucao_avulsa_bordero>"));
        // A refusal is shown but does not end the method; the list is refreshed below all the
        // same.
        if (!resposta.Aceito())
            vx::information(resposta.Recusa);
    }
    // The select runs again, so a title now in the batch drops out of the grid. It uses the
    // filters as they stand in the fields at this moment, which may differ from those that
    // produced the list if the user has edited them since.
    btnFiltrarClick();
}

void registerWindows_UfrmFI_Bordero_Instrucao_Avulsa_Item()
{
    // The text is the key the registry holds the window under, so it has to match the name used to
    // open it.
    vx::registerWindow<TfrmFI_Bordero_Instrucao_Avulsa_Item>(QStringLiteral("TfrmFI_Bordero_Instrucao_Avulsa_Item"));
}
