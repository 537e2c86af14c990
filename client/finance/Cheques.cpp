/*
 * Gives the cheque dialogs their common body: a dataset with its fields, a grid over it, the
 * closing buttons and the command that sends the marked rows to the server. The constructor
 * declares the fields but does not open the list, which is left to the derived window.
 * Grade_de_Cheques must run before Enviar_Comando_de_Cheques is used on a list with rows, because
 * the marks are read from the grid it creates.
 */
#include "client/finance/Cheques.h"

#include "client/finance/Impressao_Digital.h"
#include "client/finance/Selecao_de_Titulos.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QPushButton>

#include <utility>

TfrmFI_Cheques::TfrmFI_Cheques(QWidget *owner, const QString &Nome, const QString &Titulo, QSize Tamanho,
                               std::initializer_list<vx::FieldDecl> Antes, std::initializer_list<vx::FieldDecl> Depois)
    : QDialog(owner)
{
    setObjectName(Nome);
    setWindowTitle(Titulo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(Tamanho);
    cdsFI_Titulo.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    using FT = vx::FieldType;
    vx::declareFields(cdsFI_Titulo, Antes);
    vx::declareFields(cdsFI_Titulo, {{"ID_Titulo", "ID_Titulo", FT::Integer, 0, vx::Hidden},
                                     {"Numero_Titulo", "Título", FT::String, 14},
                                     {"Data_Emissao", "Emissão", FT::Date},
                                     {"Data_Vencimento", "Vencimento", FT::Date},
                                     {"Titulo_Valor", "Valor", FT::BCD},
                                     {"Titulo_Saldo", "Saldo", FT::BCD},
                                     {"Descr_Especie_Titulo", "Espécie", FT::String, 50}});
    vx::declareFields(cdsFI_Titulo, Depois);
    // The fields were declared just above, so their formats can be set before the list is first
    // opened.
    for (const char *valor : {"Titulo_Valor", "Titulo_Saldo"})
        cdsFI_Titulo.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    dsFI_Titulo.setDataSet(&cdsFI_Titulo);
    dsFI_Titulo.setAutoEdit(false);
}

vx::DBGrid *TfrmFI_Cheques::Grade_de_Cheques(vx::FormBuilder &Form, const QString &Nome)
{
    // Kept in the member as well as returned, because the command later asks this grid for its
    // marked rows.
    grade_ = Form.add(Nome, new vx::DBGrid(&dsFI_Titulo), QStringLiteral("Cheques"));
    grade_->setReadOnly(true);
    grade_->setMultiSelect(true);
    grade_->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    return grade_;
}

QPushButton *TfrmFI_Cheques::Botao_da_Acao(vx::FormBuilder &Acoes, const QString &Nome, const QString &Texto, std::function<void()> Acao)
{
    // Whatever the window put in the row earlier stays before the stretch, and the two buttons
    // come after it.
    Acoes.stretch();
    QPushButton *botao = Acoes.button(Nome, Texto, std::move(Acao));
    botao->setDefault(true);
    // Closes with the Rejected result, the same as pressing Esc.
    btnFechar = Acoes.button(QStringLiteral("btnFechar"), QStringLiteral("Fechar"), [this] { reject(); });
    return botao;
}

QString Coluna_Numero_do_Cheque()
{
    // The padding puts "00" in front and keeps the last two characters: instalment 3 becomes "003"
    // and then "03", and 12 becomes "0012" and then "12". This suits instalments up to 99, since
    // 123 would show as "23".
    return QStringLiteral("RTrim(Convert(varchar, A.FI_Numero_Titulo)) + '/' + Right('00' + RTrim(Convert(varchar, A.FI_Parcela_Titulo)), 2)");
}

QString Filtro_Empresas_do_Grupo()
{
    // The current company is read at each call, so a condition built earlier does not follow a
    // later change of company.
    return Filtro_Empresas_dos_Titulos(true, frmMain->Empresa_Atual);
}

bool TfrmFI_Cheques::Enviar_Comando_de_Cheques(const QString &Pergunta, const QDate &Dia, const QString &Comando,
                                               const std::function<void(QDomDocument &Titulo)> &Campos, const QString &Sucesso)
{
    // Both the fingerprint and the question come before anything is built, so a failure or a no
    // leaves the server untouched.
    if (!Verificar_Impressao_Digital(this))
        return false;
    if (!vx::confirm(Pergunta + QStringLiteral(" \rcom Data de Movimento %1 ?").arg(Dia.toString(QStringLiteral("dd/MM/yyyy")))))
        return false;
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    // The grid is asked for marks only when the list is open and has rows. Otherwise the vector is
    // empty, the loop does nothing and the command goes out with just its root.
    const std::vector<vx::Bookmark> marcados =
        cdsFI_Titulo.active() && !cdsFI_Titulo.isEmpty() ? grade_->selectedBookmarks() : std::vector<vx::Bookmark>();
    for (const vx::Bookmark marca : marcados) {
        // The field values come from the current row, so the cursor must move before they are
        // read. It is not put back afterwards: the list stays on the last marked row.
        cdsFI_Titulo.gotoBookmark(marca);
        // Each row gets a document of its own, so Campos adds its elements to this title alone
        // before it joins the command.
        QDomDocument titulo;
        Criar_Raiz_XML(titulo, QStringLiteral("titulo"));
        Adicionar_Elemento_XML(titulo, QStringLiteral("id_titulo"), cdsFI_Titulo.fieldByName(QStringLiteral("ID_Titulo"))->asString());
        Adicionar_Elemento_XML(titulo, QStringLiteral("data_movimento"), vx::xmlDate(Dia));
        Adicionar_Elemento_XML(titulo, QStringLiteral("id_resp_inclusao"), QString::number(frmMain->Entidade_Atual));
        // Runs while the cursor is still on the marked row, so the callback can read other fields
        // of the same cheque.
        if (Campos)
            Campos(titulo);
        Anexar_Documento_XML(comando, titulo);
    }
    // With no row marked the server's refusal is what the user sees.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return false;
    }
    // The list is not reloaded here; a window that wants fresh rows has to reopen it when this
    // answers true.
    vx::information(Sucesso);
    return true;
}
