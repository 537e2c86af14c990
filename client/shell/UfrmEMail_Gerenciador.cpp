#include "client/shell/UfrmEMail_Gerenciador.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/files/IniFile.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

Abridor_Desktop &abridorAtual()
{
    static Abridor_Desktop abridor;
    return abridor;
}

} // namespace

Abridor_Desktop Definir_Abridor_Desktop(Abridor_Desktop abridor)
{
    Abridor_Desktop anterior = std::move(abridorAtual());
    abridorAtual() = std::move(abridor);
    return anterior;
}

bool Abrir_pelo_Desktop(const QUrl &url)
{
    if (const Abridor_Desktop &abridor = abridorAtual())
        return abridor(url);
    return QDesktopServices::openUrl(url);
}

TfrmEMail_Gerenciador::TfrmEMail_Gerenciador(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmEMail_Gerenciador"));
    setWindowTitle(QStringLiteral("Gerenciador de E-Mails"));

    cdsEntidades.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"));
    cdsEMails_Recebidos.bind(frmMain->Conexao(), QStringLiteral("EMail"), QStringLiteral("dspSendLog"));
    cdsEMails_Enviados.bind(frmMain->Conexao(), QStringLiteral("EMail"), QStringLiteral("dspSendLog"));
    dsEMails_Recebidos.setDataSet(&cdsEMails_Recebidos);
    dsEMails_Enviados.setDataSet(&cdsEMails_Enviados);

    vx::FormBuilder form(this);
    dblkpCA_Entidade = form.field(QStringLiteral("Descrição da Entidade"), QStringLiteral("dblkpCA_Entidade"),
                                  new vx::DBLookupComboBox);
    dblkpCA_Entidade->setListSource(&cdsEntidades);
    dblkpCA_Entidade->setLookupField(QStringLiteral("ID_Entidade"));
    dblkpCA_Entidade->setLookupDisplay(QStringLiteral("Descricao_Entidade"));
    edtEMail_Entidade = form.field<QLineEdit>(QStringLiteral("E-Mail da Entidade"), QStringLiteral("edtEMail_Entidade"));
    edtEMail_Entidade->setReadOnly(true);
    auto datas = form.row();
    edtData_Inicial = datas.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = datas.field(QStringLiteral("Data  Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    cbTipo_de_EMail = datas.field<QComboBox>(QStringLiteral("Tipo de E-Mail"), QStringLiteral("cbTipo_de_EMail"));
    cbTipo_de_EMail->addItems({QStringLiteral("E-Mails Recebidos"), QStringLiteral("E-Mails Enviados")});
    cbTipo_de_EMail->setCurrentIndex(1);
    auto enderecos = form.row();
    edtEmail_Origem = enderecos.field<QLineEdit>(QStringLiteral("E-Mail Origem"), QStringLiteral("edtEmail_Origem"));
    edtEmail_Destino = enderecos.field<QLineEdit>(QStringLiteral("E-Mail Destino"), QStringLiteral("edtEmail_Destino"));
    auto assunto = form.row();
    edtAssunto = assunto.field<QLineEdit>(QStringLiteral("Assunto"), QStringLiteral("edtAssunto"));
    btnFiltrar = assunto.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });

    dbgEMails_Recebidos = form.add(QStringLiteral("dbgEMails_Recebidos"), new vx::DBGrid(&dsEMails_Recebidos),
                                   QStringLiteral("E-Mails Recebidos"));
    dbgEMails_Enviados = form.add(QStringLiteral("dbgEMails_Enviados"), new vx::DBGrid(&dsEMails_Enviados),
                                  QStringLiteral("E-Mails Enviados"));
    for (vx::DBGrid *grid : {dbgEMails_Recebidos, dbgEMails_Enviados}) {
        grid->setReadOnly(true);
        grid->onTitleClick = [](vx::Field *field) { vx::DBGrid::sortByField(field); };
        grid->onDoubleClick = [this] { vx::guarded([this] { Abrir_Emails(); }); };
    }
    dbgEMails_Recebidos->hide();

    dblkpCA_Entidade->onChange = [this] { dblkpCA_EntidadeChange(); };
    connect(cbTipo_de_EMail, &QComboBox::currentIndexChanged, this, [this] { cbTipo_de_EMailChange(); });
    cbTipo_de_EMailChange();

    cdsEntidades.setCommandText(Sentenca_Entidades());
    cdsEntidades.open();
    edtData_Inicial->setDate(vx::today());
    edtData_Final->setDate(vx::today());
}

TfrmEMail_Gerenciador::~TfrmEMail_Gerenciador()
{
    // The combo and the grids hear the datasets; they go first.
    delete dbgEMails_Recebidos;
    delete dbgEMails_Enviados;
    delete dblkpCA_Entidade;
}

// The users below the root set down to three levels: the root set is the current user, or
// every user of hierarchy level 1 when the current user is of that level.
QString TfrmEMail_Gerenciador::Sentenca_Entidades() const
{
    const QString nivel = Select_Generico_Valor_Geral(
        QStringLiteral("Select B.ID_Nivel_Hierarquico From CA_Entidade A "
                       "Inner Join CA_Grupo_Entidade B On B.ID_Grupo_Entidade = A.ID_Grupo_Entidade "
                       "Where A.ID_Entidade = %1")
            .arg(vx::sqlNumber(frmMain->Entidade_Atual)));
    const QString raiz =
        nivel.trimmed().toInt() == 1
            ? QStringLiteral("Select R.ID_Entidade From CA_Entidade R "
                             "Inner Join CA_Grupo_Entidade G On G.ID_Grupo_Entidade = R.ID_Grupo_Entidade "
                             "Where G.ID_Nivel_Hierarquico = 1")
            : vx::sqlNumber(frmMain->Entidade_Atual);

    QString sql = QStringLiteral("Select A.ID_Entidade, A.Descricao_Entidade, A.Endereco_EMail_Externo "
                                 "From CA_Entidade A "
                                 "Left Join CA_Entidade P1 On P1.ID_Entidade = A.ID_Entidade_Pai "
                                 "Left Join CA_Entidade P2 On P2.ID_Entidade = P1.ID_Entidade_Pai "
                                 "Where A.Entidade_Ativa = 'S' "
                                 "And LTrim(RTrim(IsNull(A.Endereco_EMail_Externo, ''))) <> '' "
                                 "And (A.ID_Entidade_Pai In (%1) Or P1.ID_Entidade_Pai In (%1) "
                                 "Or P2.ID_Entidade_Pai In (%1))")
                      .arg(raiz);

    // One user's manager does not offer another user's mail; both ids are parameters.
    const Vetor_Dinamico_Padrao regra = Select_Generico_Linha_Geral(
        QStringLiteral("Select IsNull(ID_Entidade_Gerenc_EMail_Restrita, 0), IsNull(ID_Entidade_Oculta_Gerenc_EMail, 0) "
                       "From CA_Parametro Order By ID_Parametro"));
    if (regra.size() >= 2) {
        const int restrita = regra[0].trimmed().toInt();
        const int oculta = regra[1].trimmed().toInt();
        if (restrita > 0 && oculta > 0 && frmMain->Entidade_Atual == restrita)
            sql += QStringLiteral(" And A.ID_Entidade <> %1").arg(vx::sqlNumber(oculta));
    }
    return sql + QStringLiteral(" Order By A.Descricao_Entidade");
}

void TfrmEMail_Gerenciador::Fechar_Listas()
{
    cdsEMails_Recebidos.close();
    cdsEMails_Enviados.close();
}

void TfrmEMail_Gerenciador::dblkpCA_EntidadeChange()
{
    const vx::Value chave = dblkpCA_Entidade->keyValue();
    edtEMail_Entidade->setText(
        chave.isNull() ? QString()
                       : cdsEntidades.lookup(QStringLiteral("ID_Entidade"), chave, QStringLiteral("Endereco_EMail_Externo"))
                             .toString());
    Fechar_Listas();
}

void TfrmEMail_Gerenciador::cbTipo_de_EMailChange()
{
    edtEmail_Origem->clear();
    edtEmail_Destino->clear();
    const bool enviados = cbTipo_de_EMail->currentIndex() == 1;
    edtEmail_Destino->setEnabled(enviados);
    edtEmail_Origem->setEnabled(cbTipo_de_EMail->currentIndex() == 0);
    Fechar_Listas();
}

void TfrmEMail_Gerenciador::btnFiltrarClick()
{
    const int tipo = cbTipo_de_EMail->currentIndex();
    if (tipo < 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Tipo de E-Mail"));
        return;
    }
    if (dblkpCA_Entidade->isEmptyValue()) {
        vx::information(QStringLiteral("Obrigatório selecionar uma entidade"));
        return;
    }
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o intervalo de Datas a ser Filtrado"));
        return;
    }

    QString sql = QStringLiteral("Select A.SendLogID, A.MessageID, F.Address As De, D.Address As Para, A.DateTime, "
                                 "E.Subject, E.NumberOfAttachments, E.MessageGUID "
                                 "From SendLog A "
                                 "Inner Join SendLogRecipient B On B.SendLogID = A.SendLogID "
                                 "Inner Join Recipient C On C.RecipientID = B.RecipientID "
                                 "Inner Join Address D On D.AddressID = C.RecipientAddressID "
                                 "Inner Join MessageDetails E On E.MessageID = A.MessageID "
                                 "Inner Join Address F On F.AddressID = A.SenderAddressID "
                                 "Where A.DateTime Between %1 And %2")
                      .arg(vx::sqlDateTime(QDateTime(edtData_Inicial->date(), QTime(0, 0))),
                           vx::sqlPeriodEnd(edtData_Final->date()));
    if (!edtAssunto->text().trimmed().isEmpty())
        sql += QStringLiteral(" And E.Subject Like %1").arg(vx::sqlText(QLatin1Char('%') + edtAssunto->text().trimmed() + QLatin1Char('%')));

    // The user's own address is compared for equality: as a pattern, a "_" in it would
    // match other people's addresses too.
    const QString endereco = vx::sqlText(edtEMail_Entidade->text().trimmed());
    vx::ClientDataSet *lista = nullptr;
    if (tipo == 1) {
        dbgEMails_Recebidos->hide();
        dbgEMails_Enviados->show();
        sql += QStringLiteral(" And F.Address = %1").arg(endereco);
        if (!edtEmail_Destino->text().trimmed().isEmpty())
            sql += QStringLiteral(" And D.Address Like %1")
                       .arg(vx::sqlText(QLatin1Char('%') + edtEmail_Destino->text().trimmed() + QLatin1Char('%')));
        lista = &cdsEMails_Enviados;
    } else {
        dbgEMails_Enviados->hide();
        dbgEMails_Recebidos->show();
        sql += QStringLiteral(" And D.Address = %1").arg(endereco);
        if (!edtEmail_Origem->text().trimmed().isEmpty())
            sql += QStringLiteral(" And F.Address Like %1")
                       .arg(vx::sqlText(QLatin1Char('%') + edtEmail_Origem->text().trimmed() + QLatin1Char('%')));
        lista = &cdsEMails_Recebidos;
    }
    sql += QStringLiteral(" Order By A.DateTime");

    Mostrar_Mensagem_Aguarde();
    try {
        lista->close();
        lista->setCommandText(sql);
        lista->open();
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
}

vx::ClientDataSet &TfrmEMail_Gerenciador::Lista_Atual()
{
    return dbgEMails_Recebidos->isVisibleTo(this) ? cdsEMails_Recebidos : cdsEMails_Enviados;
}

const vx::ClientDataSet &TfrmEMail_Gerenciador::Lista_Atual() const
{
    return dbgEMails_Recebidos->isVisibleTo(this) ? cdsEMails_Recebidos : cdsEMails_Enviados;
}

QString TfrmEMail_Gerenciador::Retornar_Nome_Arquivo_Mensagem() const
{
    const vx::ClientDataSet &lista = Lista_Atual();
    if (!lista.active() || lista.isEmpty())
        return {};
    QString nome = lista.fieldByName(QStringLiteral("MessageGUID"))->asString();
    nome.remove(QLatin1Char('-')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return nome.trimmed();
}

QString TfrmEMail_Gerenciador::Pasta_Local()
{
    return vx::systemPath(QStringLiteral("EMail_Gerenciador"));
}

void TfrmEMail_Gerenciador::Abrir_Emails()
{
    vx::ClientDataSet &lista = Lista_Atual();
    if (!lista.active() || lista.isEmpty())
        return;

    QString base = QDir::fromNativeSeparators(
        Select_Generico_Valor_Geral(QStringLiteral("Select Emails_Enviados_e_Recebidos From PG_Parametro Where ID_Empresa = %1")
                                        .arg(vx::sqlNumber(frmMain->Empresa_Atual)))
            .trimmed());

    QDir local(Pasta_Local());
    if (!local.mkpath(QStringLiteral(".")))
        throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta %1.").arg(local.path()).toStdString());
    for (const QString &arquivo : local.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!local.remove(arquivo))
            throw std::runtime_error(
                QStringLiteral("Não foi possível apagar o arquivo %1.").arg(local.filePath(arquivo)).toStdString());
    }

    const QString nome = Retornar_Nome_Arquivo_Mensagem();
    const QDate dia = lista.fieldByName(QStringLiteral("DateTime"))->asDateTime().date();
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString armazenado = base + dia.toString(QStringLiteral("yyyy-MM")) + QLatin1Char('/')
                               + dia.toString(QStringLiteral("dd")) + QStringLiteral("/o") + nome + QStringLiteral(".MSG");

    if (base.isEmpty() || nome.isEmpty() || !QFileInfo(armazenado).isFile()) {
        vx::information(QStringLiteral("Arquivo de E-Mail não encontrado"));
        return;
    }
    const QString copia = local.filePath(QStringLiteral("o") + nome + QStringLiteral(".MSG"));
    const QString eml = local.filePath(QStringLiteral("o") + nome + QStringLiteral(".EML"));
    if (!QFile::copy(armazenado, copia))
        throw std::runtime_error(QStringLiteral("Não foi possível copiar o arquivo %1 para %2.")
                                     .arg(QDir::toNativeSeparators(armazenado), QDir::toNativeSeparators(copia))
                                     .toStdString());
    if (!QFile::rename(copia, eml))
        throw std::runtime_error(QStringLiteral("Não foi possível renomear o arquivo %1 para %2.")
                                     .arg(QDir::toNativeSeparators(copia), QDir::toNativeSeparators(eml))
                                     .toStdString());
    Abrir_pelo_Desktop(QUrl::fromLocalFile(eml));
}

void registerWindows_UfrmEMail_Gerenciador()
{
    vx::registerWindow<TfrmEMail_Gerenciador>(QStringLiteral("TfrmEMail_Gerenciador"));
}
