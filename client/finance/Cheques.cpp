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

void Preparar_Lista_de_Cheques(vx::ClientDataSet &Cheques, vx::DataSource &Fonte, std::initializer_list<vx::FieldDecl> Campos)
{
    Cheques.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    vx::declareFields(Cheques, Campos);
    for (const char *valor : {"Titulo_Valor", "Titulo_Saldo"})
        Cheques.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("#,###,##0.00"));
    Fonte.setDataSet(&Cheques);
    Fonte.setAutoEdit(false);
}

vx::DBGrid *Grade_de_Cheques(vx::FormBuilder &Form, const QString &Nome, vx::DataSource &Fonte)
{
    auto *grade = Form.add(Nome, new vx::DBGrid(&Fonte), QStringLiteral("Cheques"));
    grade->setReadOnly(true);
    grade->setMultiSelect(true);
    grade->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    return grade;
}

QString Coluna_Numero_do_Cheque()
{
    return QStringLiteral("RTrim(Convert(varchar, A.FI_Numero_Titulo)) + '/' + Right('00' + RTrim(Convert(varchar, A.FI_Parcela_Titulo)), 2)");
}

QString Filtro_Empresas_do_Grupo()
{
    return Filtro_Empresas_dos_Titulos(true, frmMain->Empresa_Atual);
}

bool Enviar_Comando_de_Cheques(QWidget *Dono, const QString &Pergunta, const QDate &Dia, const QString &Comando, vx::DBGrid *Grade,
                               vx::ClientDataSet &Cheques, const std::function<void(QDomDocument &Titulo)> &Campos, const QString &Sucesso)
{
    if (!Verificar_Impressao_Digital(Dono))
        return false;
    if (!vx::confirm(Pergunta + QStringLiteral(" \rcom Data de Movimento %1 ?").arg(Dia.toString(QStringLiteral("dd/MM/yyyy")))))
        return false;
    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    const std::vector<vx::Bookmark> marcados = Cheques.active() && !Cheques.isEmpty() ? Grade->selectedBookmarks() : std::vector<vx::Bookmark>();
    for (const vx::Bookmark marca : marcados) {
        Cheques.gotoBookmark(marca);
        QDomDocument titulo;
        Criar_Raiz_XML(titulo, QStringLiteral("titulo"));
        Adicionar_Elemento_XML(titulo, QStringLiteral("id_titulo"), Cheques.fieldByName(QStringLiteral("ID_Titulo"))->asString());
        Adicionar_Elemento_XML(titulo, QStringLiteral("data_movimento"), vx::xmlDate(Dia));
        Adicionar_Elemento_XML(titulo, QStringLiteral("id_resp_inclusao"), QString::number(frmMain->Entidade_Atual));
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
    vx::information(Sucesso);
    return true;
}
