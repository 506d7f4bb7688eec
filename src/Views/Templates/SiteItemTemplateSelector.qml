import QtQuick
import Tovrin.Search.Controls

// The template of each kind of row of the sites tab, tried in this order; a row of no listed
// kind is logged and shows nothing.
TemplateSelector {
    TemplateCase { type: "WebDocumentViewModel"; component: Component { WebDocumentTemplate {} } }
    TemplateCase { type: "LinkViewModel"; component: Component { LinkTemplate {} } }
    TemplateCase { type: "OvaltaEventWizardViewModel"; component: Component { OvaltaEventTemplate {} } }
    TemplateCase { type: "OvaltaEventsWizardViewModel"; component: Component { OvaltaEventsTemplate {} } }
    TemplateCase { type: "AutoWizardViewModel"; component: Component { AutoTemplate {} } }
    TemplateCase { type: "BannerViewModel"; component: Component { BannerTemplate {} } }
    TemplateCase { type: "MapWizardViewModel"; component: Component { MapTemplate {} } }
    TemplateCase { type: "MarketCategoryWizardViewModel"; component: Component { MarketCategoryTemplate {} } }
    TemplateCase { type: "MarketProductWizardViewModel"; component: Component { MarketProductTemplate {} } }
    TemplateCase { type: "MisspellViewModel"; component: Component { MisspellTemplate {} } }
    TemplateCase { type: "OrganizationAddressViewModel"; component: Component { AddressTemplate {} } }
    TemplateCase { type: "PhoneBaseViewModel"; component: Component { PhoneTemplate {} } }
    TemplateCase { type: "LaboroWizardViewModel"; component: Component { LaboroTemplate {} } }
    TemplateCase { type: "TimetableWizardViewModel"; component: Component { TimetableTemplate {} } }
    TemplateCase { type: "VideoSnippetViewModel"; component: Component { VideoSnippetTemplate {} } }
}
